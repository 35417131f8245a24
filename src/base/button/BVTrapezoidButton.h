#pragma once

#include "kit/control/Button.h"

#include <QPainterPath>

// A button on a trapezoid with rounded corners: the left side upright, the top edge
// `trapezoidOffset` shorter than the bottom, the right side slanting down to the bottom right.
class BVTrapezoidButton : public kit::Button {
    Q_OBJECT
public:
    explicit BVTrapezoidButton(QWidget* parent = nullptr);

    double trapezoidOffset() const { return m_trapezoidOffset; }
    void setTrapezoidOffset(double offset);
    double cornerRadius() const { return m_cornerRadius; }
    void setCornerRadius(double radius);
    // The fill of the trapezoid; the button's own background stays clear.
    QColor trapezoidBackgroundColor() const { return m_fill; }
    void setTrapezoidBackgroundColor(const QColor& color);
    // The button's background colour is the trapezoid's fill (none gives a clear one); the
    // rectangle behind it stays clear.
    QColor backgroundColor() const { return m_fill; }
    void setBackgroundColor(const QColor& color) { setTrapezoidBackgroundColor(color); }
    using kit::Button::setBackgroundColor;

    // The radius used: the wished one bounded by the height, the top edge and the offset.
    double effectiveCornerRadius() const;
    // The outline for the current bounds; empty when either side is not positive.
    virtual QPainterPath trapezoidPath() const;

protected:
    void draw(QPainter& painter, const QRectF& rect) override;
    // A colour set through the plain view (a theme binding) fills the trapezoid too.
    bool event(QEvent* e) override;

private:
    double m_trapezoidOffset = 20;
    double m_cornerRadius = 12;
    QColor m_fill = Qt::transparent;
    bool m_clearingBase = false;
};
