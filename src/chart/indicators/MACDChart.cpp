/*
 * Draws a MACD pane from a series computed elsewhere: the processor handed out by quoteProcessor
 * carries the algorithm, and captions, render and extremePoint look its output up in the context
 * values with the configuration as key. Each of them copes with the output being absent. The
 * layers are members that setup attaches, render refills and tearDown detaches. The same line
 * switches decide which lines are drawn and which captions are listed.
 */
#include "chart/indicators/MACDChart.h"

#include "foundation/GlobalPicker.h"

#include "chart/Model/PixelCeil.h"
#include "chart/View/ChartView.h"
#include "chart/indicators/IndicatorCaptions.h"
#include "chart/indicators/IndicatorKey.h"

#include <cmath>

// Folds in the same six fields that the defaulted equality compares, so equal configurations get
// equal hashes. Colours and bar height count too: charts that differ only in looks have different
// keys.
std::size_t MACDConfiguration::hash() const {
    return IndicatorKey::combine(shorterPeroid, longerPeroid, deaPeroid, diffColor, deaColor, minBarHeight);
}

MACDChart::MACDChart(MACDConfiguration c)
    : configuration(c), processor{c, MACDAlgorithm{c.shorterPeroid, c.longerPeroid, c.deaPeroid}} {
    diffLayer.setStrokeColor(c.diffColor);
    deaLayer.setStrokeColor(c.deaColor);
}

std::optional<AnyQuoteProcessor> MACDChart::quoteProcessor() const { return AnyQuoteProcessor(processor); }

QList<Caption> MACDChart::captions(int index, const RendererContext& context) const {
    const auto on = ChartLineSwitches::current().macd;
    std::optional<MACDIndicator> e;
    // Stays empty when there is no output or the index lies outside the stored series; the
    // captions are still listed, just without a number.
    if (auto out = context.contextValues.get(configuration)) e = out->element(index);
    QList<Caption> list{
        IndicatorCaptions::title(QStringLiteral("MACD(%1,%2,%3)")
                                     .arg(configuration.shorterPeroid)
                                     .arg(configuration.longerPeroid)
                                     .arg(configuration.deaPeroid),
                                 context),
        IndicatorCaptions::line(QStringLiteral("MACD:"), e ? e->histogram : std::nullopt, GlobalPicker::themeBlueColor(), context)};
    // The title and the histogram value are listed regardless of the switches. The diff is a plain
    // number in the element, so it is wrapped here, while the other two are optional already.
    if (on.difIsOpen)
        list << IndicatorCaptions::line(QStringLiteral("DIF:"), e ? std::optional<double>(e->diff) : std::nullopt,
                                        configuration.diffColor, context);
    if (on.deaIsOpen)
        list << IndicatorCaptions::line(QStringLiteral("DEA:"), e ? e->dea : std::nullopt, configuration.deaColor, context);
    return list;
}

void MACDChart::setup(ChartView& view) {
    addChartLayer(view, upHistogramLayer);
    addChartLayer(view, downHistogramLayer);
    addChartLayer(view, diffLayer);
    addChartLayer(view, deaLayer);
}

void MACDChart::updateZPosition(double z) {
    upHistogramLayer.setZPosition(z);
    downHistogramLayer.setZPosition(z);
    diffLayer.setZPosition(z + 0.1);
    deaLayer.setZPosition(z + 0.2);
}

QRectF MACDChart::histogramRect(const RendererContext& context, int i, double h, double zeroY, double minBarHeight) {
    const double barWidth = context.configuration.barWidth;
    const double x = pixelCeil((barWidth + context.configuration.spacing) * i);
    // Y grows downwards. With zeroY 100, a value at y 80 gives top 80 and height 20, and one at y
    // 130 gives top 100 and height 30. A value of zero still gets minBarHeight, so the bar stays
    // visible.
    const double valueY = context.yPosition(h);
    return QRectF(x, std::min(zeroY, valueY), barWidth, std::max(std::fabs(zeroY - valueY), minBarHeight));
}

void MACDChart::render(ChartView&, const RendererContext& context) {
    auto out = context.contextValues.get(configuration);
    if (!out) {
        // The casts give the list a single element type; the two kinds of layer pointer would not
        // deduce to one.
        for (ShapeLayer* layer : {static_cast<ShapeLayer*>(&upHistogramLayer), static_cast<ShapeLayer*>(&downHistogramLayer),
                                  static_cast<ShapeLayer*>(&diffLayer), static_cast<ShapeLayer*>(&deaLayer)})
            layer->setPath(QPainterPath());
        return;
    }
    const auto on = ChartLineSwitches::current().macd;
    diffLayer.setLineWidth(context.configuration.lineWidth);
    deaLayer.setLineWidth(context.configuration.lineWidth);
    // A hidden line must not keep showing its last path.
    if (on.difIsOpen)
        diffLayer.draw(context, *out, [](const MACDIndicator& e) { return std::optional<double>(e.diff); },
                       configuration.diffColor);
    else diffLayer.setPath(QPainterPath());
    if (on.deaIsOpen) deaLayer.draw(context, *out, [](const MACDIndicator& e) { return e.dea; }, configuration.deaColor);
    else deaLayer.setPath(QPainterPath());

    QPainterPath up, down;
    // Without a positive range there is no vertical scale to place bars on, so both paths stay
    // empty.
    if (context.extremePoint.min < context.extremePoint.max) {
        const double zeroY = context.yPosition(0);
        // The slice may begin later than the visible range, so bar indices count from slice.lower:
        // a series with offset 25 seen through bars 20 to 40 has its first value at bar 25.
        const auto slice = (*out)[context.visibleRange];
        for (size_t k = 0; k < slice.values.size(); ++k) {
            const auto& h = slice.values[k].histogram;
            // An element can exist before its histogram does; such bars are left out. A histogram
            // of exactly zero goes to the up path.
            if (!h) continue;
            (*h >= 0 ? up : down)
                .addRect(histogramRect(context, slice.lower + int(k), *h, zeroY, configuration.minBarHeight));
        }
    }
    upHistogramLayer.setFillColor(context.configuration.style.upColor);
    downHistogramLayer.setFillColor(context.configuration.style.downColor);
    // Set outside the range check, so that an empty path also replaces the bars of the previous
    // render.
    upHistogramLayer.setPath(up);
    downHistogramLayer.setPath(down);
}

void MACDChart::tearDown(ChartView&) {
    upHistogramLayer.removeFromSuperlayer();
    downHistogramLayer.removeFromSuperlayer();
    diffLayer.removeFromSuperlayer();
    deaLayer.removeFromSuperlayer();
}

// Empty when there is no output or no stored element falls in the range, so the pane gets no
// bounds from this chart.
std::optional<ExtremePoint> MACDChart::extremePoint(const ContextValues& values, BarRange range) const {
    auto out = values.get(configuration);
    return out ? out->extremePoint(range) : std::nullopt;
}
