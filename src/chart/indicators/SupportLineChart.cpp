/*
 * Draws the support and resistance lines as two layers over one computed series. The processor
 * handed out here does the computing; captions, drawing and the range each look its result up
 * again by the configuration and cope with finding none.
 */
#include "chart/indicators/SupportLineChart.h"

#include "chart/View/ChartView.h"
#include "chart/indicators/IndicatorCaptions.h"

// The algorithm gets a window of at least 1, while the configuration keeps the number given: 0
// computes with 1 but is captioned S&R(0).
SupportLineChart::SupportLineChart(int pivotWindow)
    : configuration{pivotWindow}, processor{configuration, SupportLineAlgorithm{std::max(pivotWindow, 1), 3, 1e-7}} {}

std::optional<AnyQuoteProcessor> SupportLineChart::quoteProcessor() const { return AnyQuoteProcessor(processor); }

QList<Caption> SupportLineChart::captions(int index, const RendererContext& context) const {
    std::optional<SupportLineIndicator> e;
    // Without a result `e` stays empty, and both captions then get no value, as they do for a bar
    // before a line's start.
    if (auto out = context.contextValues.get(configuration)) e = out->element(index);
    const Style& style = context.configuration.style;
    return {IndicatorCaptions::title(QStringLiteral("S&R(%1)").arg(configuration.pivotWindow), context),
            IndicatorCaptions::line(QStringLiteral("RES: "), e ? e->resistance : std::nullopt, style.upColor, context),
            IndicatorCaptions::line(QStringLiteral("SUP: "), e ? e->support : std::nullopt, style.downColor, context)};
}

void SupportLineChart::setup(ChartView& view) {
    addChartLayer(view, resistanceLayer);
    addChartLayer(view, supportLayer);
}

void SupportLineChart::updateZPosition(double z) {
    resistanceLayer.setZPosition(z);
    // The small step puts support on top where the two lines overlap.
    supportLayer.setZPosition(z + 0.1);
}

void SupportLineChart::render(ChartView&, const RendererContext& context) {
    auto out = context.contextValues.get(configuration);
    if (!out) {
        // Empty paths replace the earlier ones, which would otherwise stay on screen without data
        // behind them.
        resistanceLayer.setPath(QPainterPath());
        supportLayer.setPath(QPainterPath());
        return;
    }
    const Style& style = context.configuration.style;
    resistanceLayer.draw(context, *out, [](const SupportLineIndicator& e) { return e.resistance; }, style.upColor);
    resistanceLayer.setLineWidth(2);
    supportLayer.draw(context, *out, [](const SupportLineIndicator& e) { return e.support; }, style.downColor);
    supportLayer.setLineWidth(2);
}

void SupportLineChart::tearDown(ChartView&) {
    resistanceLayer.removeFromSuperlayer();
    supportLayer.removeFromSuperlayer();
}

std::optional<ExtremePoint> SupportLineChart::extremePoint(const ContextValues& values, BarRange range) const {
    auto out = values.get(configuration);
    if (!out) return std::nullopt;
    auto point = out->extremePoint(range);
    // Bars without lines report the neutral pair; a range made only of them says nothing.
    if (point && point->min > point->max) return std::nullopt;
    // Equal bounds pass: an element with only a support at 95 reports 95 as both minimum and
    // maximum.
    return point;
}
