#include "chart/view/IndicatorLabelV3.h"

#include "foundation/GlobalPicker.h"
#include "chart/palette/ChartPalette.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

namespace {
// The arrow's tip from the trailing edge; the text's leading inset and the room it leaves at the trailing side
// beside the arrow; the room added around the text.
constexpr double kIndicatorLabelV3ArrowInset = 4;
constexpr double kIndicatorLabelV3TextInset = 4;
constexpr double kIndicatorLabelV3TextTrailing = 12;
constexpr double kIndicatorLabelV3PaddingX = 18;
constexpr double kIndicatorLabelV3PaddingY = 8;
} // namespace

IndicatorLabelV3::IndicatorLabelV3(QWidget* parent) : IndicatorLabel(parent) {
    label()->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QPalette palette = label()->palette();
    palette.setColor(QPalette::WindowText, GlobalPicker::chartIndicatorLabelText());
    label()->setPalette(palette);
    arrowLayer.setStrokeColor(std::nullopt);
}

void IndicatorLabelV3::setCornerRadius(double radius) {
    m_cornerRadius = radius;
    rebuild();
}

void IndicatorLabelV3::setTriangleWidth(double width) {
    m_triangleWidth = width;
    rebuild();
}

QPainterPath IndicatorLabelV3::shapePath(QSizeF size) const {
    QPainterPath path;
    path.addRoundedRect(QRectF(QPointF(0, 0), size), m_cornerRadius, m_cornerRadius);
    return path;
}

QPainterPath IndicatorLabelV3::arrowPath(QSizeF size) const {
    const double w = size.width(), midY = size.height() / 2, tw = m_triangleWidth;
    QPainterPath path;
    path.moveTo(w - tw - kIndicatorLabelV3ArrowInset, midY - tw / 2);
    path.lineTo(w - kIndicatorLabelV3ArrowInset, midY);
    path.lineTo(w - tw - kIndicatorLabelV3ArrowInset, midY + tw / 2);
    path.closeSubpath();
    return path;
}

QRectF IndicatorLabelV3::labelFrame(QSizeF size) const {
    return QRectF(kIndicatorLabelV3TextInset, 0, size.width() - m_triangleWidth - kIndicatorLabelV3TextTrailing, size.height());
}

QSizeF IndicatorLabelV3::sizeThatFits(QSizeF proposed) const {
    return QSizeF(std::min(labelTextWidth(), proposed.width()) + m_triangleWidth + kIndicatorLabelV3PaddingX,
                  QFontMetricsF(label()->font()).height() + kIndicatorLabelV3PaddingY);
}

void IndicatorLabelV3::paintEvent(QPaintEvent* event) {
    IndicatorLabel::paintEvent(event);
    // The arrow follows the theme at every paint.
    arrowLayer.setFillColor(GlobalPicker::themeTextPrimary().current());
    arrowLayer.setPath(arrowPath(size()));
    QPainter painter(this);
    arrowLayer.paint(painter);
}

void IndicatorLabelV3::mouseReleaseEvent(QMouseEvent* event) {
    if (rect().contains(event->position().toPoint()) && onTap) onTap();
    event->accept();
}

void IndicatorLabelV3::mousePressEvent(QMouseEvent* event) { event->accept(); }

#include "moc_IndicatorLabelV3.cpp"
