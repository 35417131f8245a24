/*
 * Shapes the base tag into a five-cornered body whose pointer faces left or right. Pointer width
 * and direction feed the outline, the label's frame and the measured size alike, so the three have
 * to change together.
 */
#include "chart/view/IndicatorLabelV1.h"

#include <QLabel>
#include <limits>

IndicatorLabelV1::IndicatorLabelV1(QWidget* parent) : IndicatorLabel(parent) {}

void IndicatorLabelV1::setTriangleWidth(double width) {
    m_triangleWidth = width;
    // The tag's size is unchanged here, so no resize event would rebuild the outline.
    rebuild();
    updateGeometry();
}

void IndicatorLabelV1::setTriangleDirection(Direction direction) {
    m_direction = direction;
    rebuild();
}

QPainterPath IndicatorLabelV1::shapePath(QSizeF size) const {
    const double w = size.width(), h = size.height(), tw = m_triangleWidth;
    QPainterPath path;
    if (m_direction == Direction::right) {
        path.moveTo(w, h / 2);
        path.lineTo(w - tw, 0);
        path.lineTo(0, 0);
        path.lineTo(0, h);
        path.lineTo(w - tw, h);
    } else {
        path.moveTo(0, h / 2);
        path.lineTo(tw, 0);
        path.lineTo(w, 0);
        path.lineTo(w, h);
        path.lineTo(tw, h);
    }
    path.closeSubpath();
    return path;
}

// The text keeps clear of the pointer: 60 wide with a pointer of 6, it spans 6 to 60 for `left`
// and 0 to 54 for `right`.
QRectF IndicatorLabelV1::labelFrame(QSizeF size) const {
    const double x = m_direction == Direction::left ? m_triangleWidth : 0;
    return QRectF(x, 0, size.width() - m_triangleWidth, size.height());
}

// An unbounded proposal leaves the text its full width; a proposal narrower than the pointer still
// yields the pointer's width.
QSizeF IndicatorLabelV1::sizeThatFits(QSizeF proposed) const {
    const double maxWidth = std::numeric_limits<double>::max();
    const double room = proposed.width() == maxWidth ? maxWidth : proposed.width() - m_triangleWidth;
    return QSizeF(std::min(labelTextWidth(), std::max(room, 0.0)) + m_triangleWidth, proposed.height());
}

#include "moc_IndicatorLabelV1.cpp"
