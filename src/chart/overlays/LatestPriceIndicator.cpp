/*
 * Draws the newest close as a dashed line with one of two tags: one at the right edge, or a
 * floating one further in that scrolls the chart to its end when tapped. Each render fills,
 * measures and places both tags, then shows just one, depending on where the newest bar lies. The
 * PriceTagPlacement helpers defined here hold the clamping and dash rules that the order price
 * lines use too.
 */
#include "chart/overlays/LatestPriceIndicator.h"

#include "base/display/ScreenMetrics.h"
#include "chart/render/RendererContext.h"
#include "chart/view/ChartView.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

#include <QLabel>

namespace {

// Design length, scaled to the screen width where used: how far the tag over the chart stands in
// from the trailing tag's place.
constexpr double kOverTagInset = 100;

// Unscaled: the dashed price lines' width, and their dashes and gaps.
constexpr double kDashedPriceLineWidth = 1;
constexpr double kDashedPriceLineDash = 2;

const kit::ColorPicker& lineColor = GlobalPicker::themeTextPrimary();
const kit::ColorPicker& textColor = GlobalPicker::themeTextPrimary();

// Copies the label's palette and changes one role, so its other colours are kept.
void setTextColor(QLabel* label, const QColor& color) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
}
} // namespace

// With a top of 10, a foot of 300 and a height of 20, a value at y 5 gives -5, raised to 10, and a
// value at y 295 gives 285, lowered to 280. The foot is applied last, so it wins in a pane shorter
// than the tag.
double PriceTagPlacement::clampedTagY(const RendererContext& context, double value, double height) {
    return std::min(context.groupContentRect.bottom() - height,
                    std::max(context.contentRect.top(), context.yPosition(value) - height / 2));
}

// With limits 40 and 80, a width of 30 becomes 40 and 95 becomes 80. The minimum wins if the
// limits are ever crossed.
double PriceTagPlacement::clampedWidth(double width, double minWidth, double maxWidth) {
    return std::max(minWidth, std::min(maxWidth, width));
}

void PriceTagPlacement::makeDashed(ShapeLayer& layer) {
    layer.setLineWidth(kDashedPriceLineWidth);
    layer.setFillColor(std::nullopt);
    layer.setLineDashPattern({kDashedPriceLineDash, kDashedPriceLineDash});
}

kit::ColorPicker makeLatestPriceFillColorPicker() { return GlobalPicker::themeBackgroundBase(); }

LatestPriceIndicator::LatestPriceIndicator(kit::ColorPicker fill, double height, double minWidth, double maxWidth)
    : label(new IndicatorLabel), overLabel(new IndicatorLabelV3), height(height), minWidth(minWidth),
      maxWidth(maxWidth), themeFillColor(fill) {
    m_owned.own({label, overLabel});
    PriceTagPlacement::makeDashed(layer);
    // Both tags stay hidden until a render has placed them and chosen one.
    label->hide();
    overLabel->hide();
    overLabel->onTap = [this] { handleTap(); };
}

LatestPriceIndicator::~LatestPriceIndicator() = default;

void LatestPriceIndicator::setup(ChartView& view) {
    chartView = &view;
    addChartLayer(view, layer);
    label->setParent(&view);
    overLabel->setParent(&view);
}

void LatestPriceIndicator::updateZPosition(double z) {
    layer.setZPosition(z);
    label->raise();
    overLabel->raise();
}

// The view is held by a QPointer, which is null before setup and turns null when the view is
// destroyed; a tap then does nothing.
void LatestPriceIndicator::handleTap() {
    if (chartView) chartView->scrollToEnd();
}

void LatestPriceIndicator::hideAll() {
    layer.setHidden(true);
    label->hide();
    overLabel->hide();
}

void LatestPriceIndicator::render(const RendererContext& context) {
    const QuoteList& bars = context.bars();
    // No bars, or a pane without a usable scale (all prices 0): nothing to place.
    if (bars.empty() || !(context.extremePoint.min < context.extremePoint.max)) return hideAll();
    // Undoes an earlier hideAll; the tags are shown again further down, once the choice between
    // them is made.
    layer.setHidden(false);
    const KLineModelV2& last = bars.back();

    layer.setStrokeColor(lineColor.current());
    // The cast gives both list entries one pointer type, without which the loop's list would not
    // compile.
    for (IndicatorLabel* tag : {label, static_cast<IndicatorLabel*>(overLabel)}) {
        tag->shapeLayer.setFillColor(themeFillColor.current());
        tag->shapeLayer.setStrokeColor(lineColor.current());
        tag->label()->setFont(context.configuration.captionFont);
        tag->label()->setText(context.preferredFormatter ? context.preferredFormatter->format(last.close)
                                                          : QString::number(last.close));
        setTextColor(tag->label(), textColor.current());
    }
    // Measured only now, because the fitting width depends on the font and text set in the loop
    // above.
    const double w1 = PriceTagPlacement::clampedWidth(label->sizeThatFits({maxWidth, height}).width(), minWidth, maxWidth);
    const double w2 = PriceTagPlacement::clampedWidth(overLabel->sizeThatFits({maxWidth, height}).width(), minWidth, maxWidth);
    const double left = context.visibleRect.left(), right = context.visibleRect.right();
    const double tagX = right - w1;
    const double tagY = PriceTagPlacement::clampedTagY(context, last.close, height);
    context.place(label, QRectF(tagX, tagY, w1, height));
    const double overY = std::min(context.groupContentRect.bottom() - height, std::max(context.contentRect.top(), tagY));
    context.place(overLabel, QRectF(tagX - scaledToWidth(kOverTagInset), overY, w2, height));

    const double lastX = context.layout.midX(int(bars.size()) - 1);
    // The line runs through the middle of the clamped tag, so near the pane's edges it follows the
    // tag and not the exact price.
    const double lineY = tagY + height / 2;
    QPainterPath path;
    // The switch comes when the newest bar's middle passes the edge tag's left side. With tagX
    // 300, a bar at 320 gives a line across the whole width and the floating tag, while a bar at
    // 250 gives a line from 250 to the right edge and the edge tag.
    if (tagX < lastX) {
        path.moveTo(left, lineY);
        label->hide();
        overLabel->show();
    } else {
        path.moveTo(lastX, lineY);
        label->show();
        overLabel->hide();
    }
    path.lineTo(right, lineY);
    layer.setPath(path);
    label->update();
    overLabel->update();
}

void LatestPriceIndicator::tearDown(ChartView&) {
    layer.removeFromSuperlayer();
    label->hide();
    overLabel->hide();
    // A Qt parent deletes its children, so detaching the tags keeps them from being destroyed
    // along with the view.
    label->setParent(nullptr);
    overLabel->setParent(nullptr);
}
