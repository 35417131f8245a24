/*
 * Draws three band lines over the candles, with their captions, from values computed elsewhere.
 * quoteProcessor hands out the computation, and captions, render and extremePoint look its result
 * up in the context values with the configuration as key. Each of them reads the line switches
 * afresh, so a switch takes effect at the next call without rebuilding the chart. The layers are
 * added in setup and taken off in tearDown.
 */
#include "chart/indicators/BOLLChart.h"

#include "chart/View/ChartView.h"
#include "chart/indicators/IndicatorCaptions.h"
#include "chart/indicators/IndicatorKey.h"

#include <cmath>

// Covers the same fields as the defaulted equality, so equal configurations hash alike. A new
// field belongs here too if it is to tell keys apart.
std::size_t BOLLConfiguration::hash() const {
    return IndicatorKey::combine(period, standardDeviationMultiplier, lowerColor, middleColor, upperColor);
}

BOLLChart::BOLLChart(BOLLConfiguration c)
    : configuration(c), processor{c, BollingerBandsAlgorithm{c.period, c.standardDeviationMultiplier}} {}

std::optional<AnyQuoteProcessor> BOLLChart::quoteProcessor() const { return AnyQuoteProcessor(processor); }

QList<Caption> BOLLChart::captions(int index, const RendererContext& context) const {
    const auto on = ChartLineSwitches::current().boll;
    if (!on.anyOpen()) return {};
    // Stays empty when nothing has been computed or the index has no band; the open lines are then
    // still listed, with no value.
    std::optional<BOLLIndicator> band;
    if (auto out = context.contextValues.get(configuration)) band = out->element(index);
    const auto pick = [&](double BOLLIndicator::*field) {
        return band ? std::optional<double>((*band).*field) : std::nullopt;
    };
    QList<Caption> list{IndicatorCaptions::title(
        QStringLiteral("BOLL(%1, %2)")
            .arg(configuration.period)
            .arg(static_cast<long long>(std::trunc(configuration.standardDeviationMultiplier))),
        context)};
    if (on.midIsOpen)
        list << IndicatorCaptions::line(QStringLiteral("MB:"), pick(&BOLLIndicator::middle), configuration.middleColor, context);
    if (on.lowerIsOpen)
        list << IndicatorCaptions::line(QStringLiteral("LB:"), pick(&BOLLIndicator::lower), configuration.lowerColor, context);
    if (on.upperIsOpen)
        list << IndicatorCaptions::line(QStringLiteral("UB:"), pick(&BOLLIndicator::upper), configuration.upperColor, context);
    return list;
}

void BOLLChart::setup(ChartView& view) {
    addChartLayer(view, lowerLayer);
    addChartLayer(view, middleLayer);
    addChartLayer(view, upperLayer);
}

// Steps of 0.1 fix the order where lines cross: for z = 3 the lower line is at 3, the middle at
// 3.1 and the upper at 3.2, on top.
void BOLLChart::updateZPosition(double z) {
    lowerLayer.setZPosition(z);
    middleLayer.setZPosition(z + 0.1);
    upperLayer.setZPosition(z + 0.2);
}

void BOLLChart::render(ChartView&, const RendererContext& context) {
    auto out = context.contextValues.get(configuration);
    const auto on = ChartLineSwitches::current().boll;
    // Refers to the chart's own layers and colours, so drawing acts on the members and not on
    // copies.
    struct Line {
        LineChartLayer& layer;
        bool open;
        double BOLLIndicator::*field;
        const QColor& color;
    };
    for (const Line& line : {Line{lowerLayer, on.lowerIsOpen, &BOLLIndicator::lower, configuration.lowerColor},
                             Line{middleLayer, on.midIsOpen, &BOLLIndicator::middle, configuration.middleColor},
                             Line{upperLayer, on.upperIsOpen, &BOLLIndicator::upper, configuration.upperColor}}) {
        // A line switched off must not keep showing its last path.
        if (!out || !line.open) {
            line.layer.setPath(QPainterPath());
            continue;
        }
        // The member pointer picks one number of each band, so one loop serves all three lines.
        line.layer.draw(context, *out, [&](const BOLLIndicator& b) { return std::optional<double>(b.*line.field); },
                        line.color);
    }
}

void BOLLChart::tearDown(ChartView&) {
    lowerLayer.removeFromSuperlayer();
    middleLayer.removeFromSuperlayer();
    upperLayer.removeFromSuperlayer();
}

// Without computed values the chart also reports no extremes.
std::optional<ExtremePoint> BOLLChart::extremePoint(const ContextValues& values, BarRange range) const {
    // With every line off the bands have no say in the pane's range (rather than pulling it to 0).
    if (!ChartLineSwitches::current().boll.anyOpen()) return std::nullopt;
    auto out = values.get(configuration);
    return out ? out->extremePoint(range) : std::nullopt;
}
