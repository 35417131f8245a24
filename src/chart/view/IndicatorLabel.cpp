/*
 * Draws a tag as an outline in `shapeLayer` with a child label on top. A resize leads to rebuild,
 * which asks the virtual shapePath and labelFrame for the geometry, so a subclass changes its form
 * by overriding those and leaves the painting alone. sizeThatFits just answers how large the tag
 * would like to be; applying it is left to the owner.
 */
#include "chart/view/IndicatorLabel.h"

#include "chart/view/ChartFonts.h"
#include "sys/Localization.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QPainter>
#include <cmath>

namespace {
// The outline: its stroke, its leading inset and the width it gives up, its corner radius; the room added
// to the text's width.
constexpr double kIndicatorLabelLineWidth = 0.6;
constexpr double kIndicatorLabelShapeInsetX = 0.6;
constexpr double kIndicatorLabelShapeWidthLoss = 1;
constexpr double kIndicatorLabelCornerRadius = 2;
constexpr double kIndicatorLabelPaddingX = 12;

// One line that, too wide for its frame, loses the middle of its text rather than both ends.
class MiddleElidingLabel : public QLabel {
public:
    using QLabel::QLabel;
    QString shownText() const {
        return QFontMetricsF(font()).elidedText(text(), Qt::ElideMiddle, contentsRect().width());
    }

protected:
    // Takes the place of QLabel's painting, which does not elide; font, colour and alignment still
    // come from the label, so the owner's settings hold.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setFont(font());
        painter.setPen(palette().color(foregroundRole()));
        painter.drawText(QRectF(contentsRect()), int(alignment()) | Qt::TextSingleLine, shownText());
    }
};

} // namespace

IndicatorLabel::IndicatorLabel(QWidget* parent) : QWidget(parent), m_label(new MiddleElidingLabel(this)) {
    shapeLayer.setLineWidth(kIndicatorLabelLineWidth);
    m_label->setAlignment(Qt::AlignCenter);
    m_label->setTextFormat(Qt::PlainText);
    // Clicks pass through the label to the tag, which a subclass needs to receive taps on its
    // text.
    m_label->setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
}

// For a width of 60 the outline runs from 0.6 to 59.6, so half of its 0.6 stroke on either side
// stays within the tag.
QPainterPath IndicatorLabel::shapePath(QSizeF size) const {
    QPainterPath path;
    path.addRoundedRect(QRectF(kIndicatorLabelShapeInsetX, 0, size.width() - kIndicatorLabelShapeWidthLoss, size.height()),
                        kIndicatorLabelCornerRadius, kIndicatorLabelCornerRadius);
    return path;
}

QRectF IndicatorLabel::labelFrame(QSizeF size) const { return QRectF(QPointF(0, 0), size); }

QSizeF IndicatorLabel::sizeThatFits(QSizeF proposed) const {
    // Measured in the app font at the scaled size 9 whatever the label's own font.
    return QSizeF(chartTextWidth(m_label->text(), 9) + kIndicatorLabelPaddingX, proposed.height());
}

// The cast holds because the constructor makes this label and nothing replaces it.
QString IndicatorLabel::shownText() const { return static_cast<const MiddleElidingLabel*>(m_label)->shownText(); }

// Rounded up, so 40.2 gives 41 and no fraction of the text's width is lost.
double IndicatorLabel::labelTextWidth() const {
    return std::ceil(QFontMetricsF(m_label->font()).horizontalAdvance(m_label->text()));
}

// A setter that changes the geometry but not the size has to call this itself, as no resize event
// follows.
void IndicatorLabel::rebuild() {
    const QSizeF size = this->size();
    shapeLayer.setPath(shapePath(size));
    m_label->setGeometry(labelFrame(size).toAlignedRect());
    update();
}

void IndicatorLabel::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    rebuild();
}

void IndicatorLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    shapeLayer.paint(painter);
}

IndicatorTitleLabel::IndicatorTitleLabel(QWidget* parent) : IndicatorLabel(parent) {
    label()->setText(sys::localized(QStringLiteral("开仓")));
}

IndicatorEntrustTitleLabel::IndicatorEntrustTitleLabel(QWidget* parent) : IndicatorLabel(parent) {
    label()->setText(sys::localized(QStringLiteral("挂单")));
}

IndicatorOpenLabel::IndicatorOpenLabel(QWidget* parent) : IndicatorLabel(parent) { shapeLayer.setLineWidth(1); }

QPainterPath IndicatorOpenLabel::shapePath(QSizeF size) const {
    const double w = size.width(), h = size.height();
    QPainterPath path;
    path.moveTo(0, h / 2);
    path.lineTo(6, 0);
    path.lineTo(w, 0);
    path.lineTo(w, h);
    path.lineTo(6, h);
    path.closeSubpath();
    return path;
}

// The tip's 6 points come off the room before the text is capped, then go back on: with 50
// proposed, a text of 60 gives 50 and one of 30 gives 36.
QSizeF IndicatorOpenLabel::sizeThatFits(QSizeF proposed) const {
    return QSizeF(std::min(labelTextWidth(), std::max(proposed.width() - 6, 0.0)) + 6, proposed.height());
}

#include "moc_IndicatorLabel.cpp"
