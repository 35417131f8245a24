#pragma once

#include <QImage>
#include <QString>

class QPainter;
class QRectF;

namespace kit {
class Image;
}

// The app's one QR maker: the code of a text as UTF-8 at the highest error correction (H), with the
// standard quiet zone of four light modules around it. Every picture and drawing of it is dark
// modules on the light colour in every theme, each module a whole number of pixels, so that other
// programs read it on any background.
class BVQRCode {
public:
    static constexpr int quietZone = 4;
    // The fewest pixels a module gets on screen.
    static constexpr int minimumModulePixels = 2;

    BVQRCode() = default;
    // A null code when the text is empty or cannot be encoded.
    static BVQRCode encode(const QString& text);
    // The code a picture of one shows (a payee's code from the server): a square grid of flat
    // modules of whole pixels with at least the quiet zone around it. A null code for any other
    // picture, which is then shown as it is.
    static BVQRCode fromPicture(const QImage& picture);

    bool isNull() const { return m_grid.isNull(); }
    // Modules across, the quiet zone included.
    int modules() const { return m_grid.width(); }
    // One pixel a module, the quiet zone included.
    const QImage& grid() const { return m_grid; }

    // Whole pixels a module for a square of `pixels`: as many as fit, but at least the minimum.
    int modulePixelsFor(double pixels) const;
    // The side in points that a code laid out in `box` points takes on a screen of `pixelRatio`:
    // the box, or more where the box would give a module fewer than the minimum of pixels.
    double sideFor(double box, double pixelRatio) const;

    // A picture `modulePixels` × modules wide, with `icon` over the middle of the code at 30 % of
    // the code's width (the quiet zone left out). Null for a null code.
    QImage image(int modulePixels, const kit::Image& icon) const;
    // The picture that fits a square of `pixels` best (see modulePixelsFor).
    QImage imageFitting(int pixels, const kit::Image& icon) const;
    // The light colour over the whole of `rect` and the code centred in it, each module a whole
    // number of the painter's device pixels, as many as fit (at least one).
    void draw(QPainter& painter, const QRectF& rect, const kit::Image& icon) const;

private:
    QImage m_grid;
};
