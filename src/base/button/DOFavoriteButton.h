#pragma once

#include "base/palette/BasePalette.h"
#include "kit/View.h"
#include "rx/Disposable.h"

#include <QImage>
#include <optional>
#include <vector>

// A one-colour icon that bursts when switched on: a circle grows behind it and hollows into a
// vanishing ring, five rays shoot out and fade, and the icon pops, overshoots and settles in its
// on colour. Switching off is immediate. A tap never switches it: the owner calls select or
// deselect. The burst runs on the kit clock.
class DOFavoriteButton : public kit::View {
    Q_OBJECT
public:
    explicit DOFavoriteButton(const QImage& image = {}, QWidget* parent = nullptr);
    ~DOFavoriteButton() override;

    QImage image() const { return m_image; }
    void setImage(const QImage& image);
    QColor imageColorOn = GlobalPicker::favouriteOn();
    QColor imageColorOff = GlobalPicker::favouriteOff();
    QColor circleColor = GlobalPicker::favouriteOn();
    QColor lineColor = GlobalPicker::favouriteLine();
    double duration = 1.0; // seconds, the whole burst

    bool isSelected() const { return m_selected; }
    // On without a burst colours the icon; off is deselect.
    void setSelected(bool on);
    void select();
    void deselect();
    bool isBursting() const { return m_burstStartMs.has_value(); }
    // The icon colour shown now.
    QColor iconColor() const { return m_selected ? imageColorOn : imageColorOff; }

    // Geometry of a button `size` large: the icon square, and the square the rays live in.
    static QRectF imageFrame(QSizeF size);
    static QRectF rayFrame(QSizeF size);

    // The burst at `t` seconds after it began, each value as its animation shows it; after an
    // animation's end the layer's own value (circle at scale 0, rays hidden, icon at scale 1).
    struct Burst {
        double circleScale = 0;
        double holeScale = 1; // times the icon square's size, of the hole of radius 0.1
        double strokeStart = 0, strokeEnd = 0, lineOpacity = 0;
        double imageScale = 1;
    };
    Burst burstAt(double t) const;
    // Piecewise linear through `values` at the fractions `keyTimes` of the animation.
    static double keyframe(const std::vector<double>& values, const std::vector<double>& keyTimes, double fraction);

    void touchesBegan(const kit::Touch& t) override;
    void touchesMoved(const kit::Touch& t) override;
    void touchesEnded(const kit::Touch& t) override;
    void touchesCancelled(const kit::Touch& t) override;

protected:
    void draw(QPainter& painter, const QRectF& rect) override;

private:
    void stopBurst();
    QImage m_image;
    bool m_selected = false;
    std::optional<double> m_burstStartMs;
    std::optional<rx::Disposable> m_ticker;
};
