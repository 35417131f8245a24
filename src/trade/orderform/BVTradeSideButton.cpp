#include "trade/orderform/BVTradeSideButton.h"

#include <algorithm>
#include <cmath>

BVTradeSideButton::BVTradeSideButton(SlantedEdge edge, QWidget* parent) : BVTrapezoidButton(parent), m_edge(edge) {}

double BVTradeSideButton::sideCornerRadius() const {
    return std::min({cornerRadius(), bounds().height() / 2, trapezoidOffset()});
}

QPainterPath BVTradeSideButton::trapezoidPath() const {
    const double w = bounds().width(), h = bounds().height(), t = trapezoidOffset();
    QPainterPath path;
    if (w <= 0 || h <= 0) return path;
    const double r = sideCornerRadius();
    const double theta = std::atan2(h, t);
    const double c = r * std::cos(theta), s = r * std::sin(theta);
    if (m_edge == SlantedEdge::leading) {
        path.moveTo(t - c, s);
        path.quadTo(t, 0, t + r, 0);
        path.lineTo(w - r, 0);
        path.quadTo(w, 0, w, r);
        path.lineTo(w, h - r);
        path.quadTo(w, h, w - r, h);
        path.lineTo(r, h);
        path.quadTo(0, h, c, h - s);
    } else {
        path.moveTo(0, r);
        path.quadTo(0, 0, r, 0);
        path.lineTo(w - r, 0);
        path.quadTo(w, 0, w - c, s);
        path.lineTo(w - t + c, h - s);
        path.quadTo(w - t, h, w - t - r, h);
        path.lineTo(r, h);
        path.quadTo(0, h, 0, h - r);
    }
    path.closeSubpath();
    return path;
}

#include "moc_BVTradeSideButton.cpp"
