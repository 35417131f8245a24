#pragma once

#include <QColor>
#include <QSizeF>
#include <QString>
#include <memory>

class QImage;
class QPainter;
class QRectF;

namespace kit {

// A picture by value: an SVG drawn at any size or a bitmap with its scale (name@2x.png is 2).
// Template images are drawn as their shape alone, in a tint colour. A missing asset gives a
// neutral placeholder and one console line per name.
class Image {
public:
    enum class RenderingMode { Automatic, Original, Template };

    Image();
    // An asset of resources/images/ by name, without extension; any folder depth.
    static Image named(const QString& name);
    static Image fromImage(const QImage& image, double scale = 1);
    static Image fromData(const QByteArray& data, double scale = 1); // PNG, JPEG or SVG bytes
    // Whether fromData reads `data` as an SVG document (kept as a renderer, made on the thread
    // that draws it); other pictures may be decoded on any thread.
    static bool isVectorData(const QByteArray& data);
    static Image placeholder(QSizeF size = {24, 24});
    static bool exists(const QString& name);

    bool isNull() const;
    bool isPlaceholder() const;
    QString name() const;
    QSizeF size() const; // in points
    RenderingMode renderingMode() const;
    Image withRenderingMode(RenderingMode mode) const;
    Image withTintColor(const QColor& color) const; // a template drawn in this colour
    QColor tintColor() const;
    // Drawn mirrored in right-to-left views.
    Image imageFlippedForRightToLeftLayoutDirection() const;
    bool flipsForRightToLeftLayoutDirection() const;
    Image horizontallyFlipped() const;
    bool isHorizontallyFlipped() const;

    // Draws into `target`; `tint` colours template images unless the image has its own tint.
    void draw(QPainter& painter, const QRectF& target, const QColor& tint = {}, bool rightToLeft = false) const;
    QImage toImage(double scale = 2) const;
    friend bool operator==(const Image& a, const Image& b) { return a.d == b.d; }

    struct Private;

private:
    std::shared_ptr<const Private> d;
};

} // namespace kit
