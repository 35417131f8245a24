/*
 * Draws one small square per visible bar at its SAR value, sorted into three layers for rising,
 * falling and reversal bars. The configuration is the key that ties the parts together: the
 * processor is built with it, and captions, render and extremePoint look up the computed values by
 * it and cope with finding none. setup adds the layers to the chart view, render replaces their
 * paths on each pass, and tearDown takes them out again.
 */
#include "chart/render/SARChart.h"

#include "chart/indicators/IndicatorKey.h"
#include "chart/render/IndicatorCaptions.h"

#include <cmath>

namespace {
// The side of a bar's square mark.
constexpr double kSARDotSide = 3;
} // namespace

std::size_t SARConfiguration::hash() const {
    // Takes in the same seven fields as the defaulted equality, so equal configurations hash
    // alike; a field added to the struct belongs here too.
    return IndicatorKey::combine(period, minAF, maxAF, upColor, downColor, reversalColor, fillColor);
}

SARChart::SARChart(SARConfiguration c) : configuration(c), processor{c, SARAlgorithm{c.period, c.minAF, c.maxAF}} {
    // Styles are fixed here once, since the configuration is const; render changes only the paths.
    for (auto [layer, color] : {std::pair{&upLayer, c.upColor}, {&downLayer, c.downColor}, {&reversalLayer, c.reversalColor}}) {
        layer->setLineWidth(1);
        layer->setFillColor(c.fillColor);
        layer->setStrokeColor(color);
    }
}

std::optional<AnyQuoteProcessor> SARChart::quoteProcessor() const { return AnyQuoteProcessor(processor); }

QList<Caption> SARChart::captions(int index, const RendererContext& context) const {
    std::optional<double> v;
    if (auto out = context.contextValues.get(configuration))
        if (auto e = out->element(index)) v = e->sar;
    // Rounds instead of cutting, because 0.29 * 100 comes out just under 29. The default factors
    // 0.02 and 0.2 read 2 and 20.
    const auto percent = [](double factor) { return static_cast<long long>(std::llround(factor * 100)); };
    return {IndicatorCaptions::title(QStringLiteral("SAR(%1, %2, %3):")
                                         .arg(configuration.period)
                                         .arg(percent(configuration.minAF))
                                         .arg(percent(configuration.maxAF)),
                                     context),
            Caption{IndicatorCaptions::value(v, context), context.configuration.captionFont, configuration.upColor}};
}

void SARChart::setup(ChartView& view) {
    addChartLayer(view, upLayer);
    addChartLayer(view, downLayer);
    addChartLayer(view, reversalLayer);
}

void SARChart::updateZPosition(double z) {
    upLayer.setZPosition(z);
    downLayer.setZPosition(z);
    reversalLayer.setZPosition(z);
}

void SARChart::render(const RendererContext& context) {
    auto out = context.contextValues.get(configuration);
    QPainterPath up, down, reversal;
    // Without values or with a flat scale the three paths stay empty, and setting them below still
    // wipes the marks of the previous pass.
    if (out && context.extremePoint.max - context.extremePoint.min > 0) {
        const auto slice = (*out)[context.visibleRange];
        const double barWidth = context.configuration.barWidth;
        const double step = barWidth + context.configuration.spacing;
        for (size_t k = 0; k < slice.values.size(); ++k) {
            const SARIndicator& e = slice.values[k];
            // Slice values count from slice.lower, so k is shifted back to a bar index. A reversal
            // goes to its own layer whatever its direction.
            const QPointF centre(barWidth * 0.5 + step * (slice.lower + int(k)), context.yPosition(e.sar));
            (e.isReversal ? reversal : e.isUp ? up : down).addRect(QRectF(centre - QPointF(kSARDotSide / 2, kSARDotSide / 2), QSizeF(kSARDotSide, kSARDotSide)));
        }
    }
    upLayer.setPath(up);
    downLayer.setPath(down);
    reversalLayer.setPath(reversal);
}

void SARChart::tearDown(ChartView&) {
    upLayer.removeFromSuperlayer();
    downLayer.removeFromSuperlayer();
    reversalLayer.removeFromSuperlayer();
}

std::optional<ExtremePoint> SARChart::extremePoint(const ContextValues& values, BarRange range) const {
    auto out = values.get(configuration);
    return out ? out->extremePoint(range) : std::nullopt;
}
