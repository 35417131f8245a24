/*
 * Paints a button's background as a rounded trapezoid behind its usual content. Offset, radius and
 * fill are stored as given and trigger a repaint; the radius is limited only when the outline is
 * built. A colour set on the underlying view is caught as an event and moved to the trapezoid's
 * fill, so the rectangle behind stays clear.
 */
#include "base/button/BVTrapezoidButton.h"

#include "kit/ViewEvents.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

BVTrapezoidButton::BVTrapezoidButton(QWidget* parent) : kit::Button(parent) {
    // Named through kit::View on purpose: this class's own setter would change the trapezoid's
    // fill instead.
    kit::View::setBackgroundColor(Qt::transparent);
}

void BVTrapezoidButton::setTrapezoidOffset(double offset) {
    m_trapezoidOffset = offset;
    update();
}

void BVTrapezoidButton::setCornerRadius(double radius) {
    m_cornerRadius = radius;
    update();
}

void BVTrapezoidButton::setTrapezoidBackgroundColor(const QColor& color) {
    m_fill = color.isValid() ? color : QColor(Qt::transparent);
    update();
}

bool BVTrapezoidButton::event(QEvent* e) {
    if (e->type() != kit::backgroundColorChangedEvent() || m_clearingBase) return kit::Button::event(e);
    // The colour moves to the trapezoid and the rectangle behind it goes clear again.
    setTrapezoidBackgroundColor(kit::View::backgroundColor());
    // Clearing the view is itself a background change. The flag sends that event to the base
    // class; otherwise the clear colour would be taken as the new fill.
    m_clearingBase = true;
    kit::View::setBackgroundColor(Qt::transparent);
    m_clearingBase = false;
    return true;
}

double BVTrapezoidButton::effectiveCornerRadius() const {
    const double w = bounds().width(), h = bounds().height(), o = m_trapezoidOffset;
    // With a width of 100, a height of 40 and an offset of 20, a radius of 12 stays 12, the other
    // limits being 20, 30 and 20. An offset of 5 cuts it to 5, and an offset of 0 makes the
    // corners sharp.
    return std::min({m_cornerRadius, h / 2, (w - 2 * o) / 2, o});
}

QPainterPath BVTrapezoidButton::trapezoidPath() const {
    const double w = bounds().width(), h = bounds().height(), o = m_trapezoidOffset;
    QPainterPath path;
    if (w <= 0 || h <= 0) return path;
    const double r = effectiveCornerRadius();
    // The slant's angle to the horizontal; r·cos and r·sin are then a step of r along it. With h
    // 40, o 20 and r 12 the step is about 5.4 across and 10.7 down. Each curve uses the unrounded
    // corner as its control point.
    const double theta = std::atan2(h, o);
    path.moveTo(0, r);
    path.quadTo(0, 0, r, 0);
    path.lineTo(w - o - r, 0);
    path.quadTo(w - o, 0, w - o + r * std::cos(theta), r * std::sin(theta));
    path.lineTo(w - r * std::cos(theta), h - r * std::sin(theta));
    path.quadTo(w, h, w - r, h);
    path.lineTo(r, h);
    path.quadTo(0, h, 0, h - r);
    path.closeSubpath();
    return path;
}

void BVTrapezoidButton::draw(QPainter& painter, const QRectF& rect) {
    const QPainterPath path = trapezoidPath();
    if (!path.isEmpty()) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(path, m_fill);
    }
    kit::Button::draw(painter, rect);
}

#include "moc_BVTrapezoidButton.cpp"
