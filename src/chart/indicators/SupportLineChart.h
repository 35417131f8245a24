/*
 * Ties one pivot window to the processor that computes the two lines and the two layers for
 * drawing them. The computation is handed out through `quoteProcessor`, so its output can be
 * cached outside the chart under the configuration.
 */
#pragma once

#include "chart/Indicator/IndicatorQuoteProcessor.h"
#include "chart/Renderer/ChartRenderer.h"
#include "chart/Renderer/LineChartLayer.h"
#include "chart/indicators/SupportLineAlgorithm.h"

struct SupportLineConfiguration {
    using Value = ReadonlyOffsetArray<SupportLineIndicator>;
    int pivotWindow = 5; // as passed by the caller, before the algorithm's lower bound of 1

    // Equality picks up a new field by itself, this hash does not: leaving one out costs
    // collisions, but equal values still hash alike.
    std::size_t hash() const { return std::hash<int>()(pivotWindow); }
    friend bool operator==(const SupportLineConfiguration&, const SupportLineConfiguration&) = default;
};

// Resistance (up colour) and support (down colour) lines over the candles, 2 points wide.
class SupportLineChart : public ChartRenderer {
public:
    explicit SupportLineChart(int pivotWindow);

    std::optional<AnyQuoteProcessor> quoteProcessor() const override;
    QList<Caption> captions(int index, const RendererContext& context) const override;
    void setup(ChartView& view) override;
    void updateZPosition(double z) override;
    void render(ChartView& view, const RendererContext& context) override;
    void tearDown(ChartView& view) override;
    std::optional<ExtremePoint> extremePoint(const ContextValues& values, BarRange visibleRange) const override;

    // Const, so the key of a cached output stays put; declared before the processor, so it is
    // initialised first.
    const SupportLineConfiguration configuration;
    const IndicatorQuoteProcessor<SupportLineConfiguration, SupportLineAlgorithm> processor;
    LineChartLayer resistanceLayer;
    LineChartLayer supportLayer;
};
