/*
 * Draws a fixed price as a dashed line between a title tag at the left edge and a price tag at the
 * right edge. The price is set at construction, and each render compares it with the newest close
 * to pick the colour shared by the line and both tags. Placement and dashes come from
 * PriceTagPlacement, so these lines follow the same rules as the latest price line.
 */
#include "chart/overlays/OrderPriceIndicator.h"

#include "chart/overlays/LatestPriceIndicator.h"
#include "chart/render/RendererContext.h"
#include "chart/view/ChartView.h"
#include "foundation/palette/FeatureColors.h"
#include "foundation/palette/SurfaceColors.h"

#include <QLabel>

template <class TitleTag>
OrderPriceIndicator<TitleTag>::OrderPriceIndicator(double height, double minWidth, double maxWidth, double openPrice)
    : titleLabel(new TitleTag), label(new IndicatorOpenLabel), height(height), minWidth(minWidth), maxWidth(maxWidth),
      openPrice(openPrice) {
    m_owned.own({titleLabel, label});
    PriceTagPlacement::makeDashed(layer);
    // The price tag's text colour is set once here, while the title's text takes the line colour
    // in each render.
    QPalette palette = label->label()->palette();
    palette.setColor(QPalette::WindowText, GlobalPicker::chartLabelText());
    label->label()->setPalette(palette);
}

template <class TitleTag>
OrderPriceIndicator<TitleTag>::~OrderPriceIndicator() = default;

template <class TitleTag>
void OrderPriceIndicator<TitleTag>::setup(ChartView& view) {
    addChartLayer(view, layer);
    label->setParent(&view);
    titleLabel->setParent(&view);
}

template <class TitleTag>
void OrderPriceIndicator<TitleTag>::updateZPosition(double z) {
    layer.setZPosition(z);
    label->raise();
    titleLabel->raise();
}

template <class TitleTag>
void OrderPriceIndicator<TitleTag>::render(const RendererContext& context) {
    const QuoteList& bars = context.bars();
    // All three parts are hidden together and come back at the next render that has bars and a
    // usable scale.
    if (bars.empty() || !(context.extremePoint.min < context.extremePoint.max)) {
        titleLabel->hide();
        label->hide();
        layer.setHidden(true);
        return;
    }
    titleLabel->show();
    label->show();
    layer.setHidden(false);
    const Style& style = context.configuration.style;
    // With a price of 100, a close of 98 gives the up colour and 101 the down colour. An equal
    // close also gives the down colour.
    const QColor c = bars.back().close < openPrice ? style.upColor : style.downColor;
    layer.setStrokeColor(c);
    label->shapeLayer.setFillColor(c);
    // The title tag reverses the price tag's scheme: page background inside, with the line colour
    // for outline and text.
    titleLabel->shapeLayer.setFillColor(GlobalPicker::themeBackgroundPage().current());
    titleLabel->shapeLayer.setStrokeColor(c);
    QPalette palette = titleLabel->label()->palette();
    palette.setColor(QPalette::WindowText, c);
    titleLabel->label()->setPalette(palette);
    label->label()->setFont(context.configuration.captionFont);
    titleLabel->label()->setFont(context.configuration.captionFont);
    label->label()->setText(context.preferredFormatter ? context.preferredFormatter->format(openPrice)
                                                        : QString::number(openPrice));

    // One clamped top serves both tags and the line, so they stay level. With a height of 20 and a
    // foot at 300, a price at y 295 puts the tags at 280 and the line at 290.
    const double tagY = PriceTagPlacement::clampedTagY(context, openPrice, height);
    const double left = context.visibleRect.left(), right = context.visibleRect.right();
    const double w = PriceTagPlacement::clampedWidth(label->sizeThatFits({maxWidth, height}).width(), minWidth, maxWidth);
    context.place(label, QRectF(right - w, tagY, w, height));
    const double wt =
        PriceTagPlacement::clampedWidth(titleLabel->sizeThatFits({maxWidth, height}).width(), minWidth, maxWidth);
    context.place(titleLabel, QRectF(left, tagY, wt, height));
    const double lineY = tagY + height / 2;
    QPainterPath path;
    path.moveTo(left + 2, lineY);
    path.lineTo(right, lineY);
    layer.setPath(path);
    label->update();
    titleLabel->update();
}

template <class TitleTag>
void OrderPriceIndicator<TitleTag>::tearDown(ChartView&) {
    layer.removeFromSuperlayer();
    titleLabel->hide();
    label->hide();
    titleLabel->setParent(nullptr);
    label->setParent(nullptr);
}

// The member bodies are visible only in this file, so each title tag type has to be instantiated
// here; using another type elsewhere fails at link time.
template class OrderPriceIndicator<IndicatorTitleLabel>;
template class OrderPriceIndicator<IndicatorEntrustTitleLabel>;
