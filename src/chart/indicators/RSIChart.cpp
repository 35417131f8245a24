/*
 * Sets up the RSI and WR line charts, which differ in algorithm and name, and builds their
 * captions through one shared helper.
 */
#include "chart/indicators/RSIChart.h"

#include "chart/indicators/IndicatorCaptions.h"

namespace {
// Works for any chart offering output() and a configuration with period and color.
template <class Chart>
QList<Caption> nameCaption(const Chart& chart, const QString& name, int index, const RendererContext& context) {
    std::optional<double> v;
    // Bars before the first element leave the value empty, and the caption keeps its name.
    if (auto out = chart.output(context.contextValues)) v = out->element(index);
    return {IndicatorCaptions::line(name + u'(' + QString::number(chart.configuration.period) + QStringLiteral("):"), v,
                                    chart.configuration.color, context)};
}
} // namespace

RSIChart::RSIChart(int period, QColor color)
    : LineIndicatorChart({period, color}, RSIAlgorithm{period}, QStringLiteral("RSI")) {}

QList<Caption> RSIChart::captions(int index, const RendererContext& context) const {
    return nameCaption(*this, QStringLiteral("RSI"), index, context);
}

WRChart::WRChart(int period, QColor color) : LineIndicatorChart({period, color}, WRAlgorithm{period}, QStringLiteral("WR")) {}

QList<Caption> WRChart::captions(int index, const RendererContext& context) const {
    return nameCaption(*this, QStringLiteral("WR"), index, context);
}
