/*
 * Declares a Bollinger band renderer and the configuration that identifies its computed values.
 * The chart keeps one configuration, the processor built from it and one layer for each line.
 */
#pragma once

#include "chart/Indicator/IndicatorQuoteProcessor.h"
#include "chart/Renderer/ChartRenderer.h"
#include "chart/Renderer/LineChartLayer.h"
#include "chart/indicators/BollingerBandsAlgorithm.h"

#include <QColor>

// Serves as the lookup key for the computed bands, whose type is Value. The colours are part of
// it, so two charts that differ only in colour have different keys.
struct BOLLConfiguration {
    using Value = ReadonlyOffsetArray<BOLLIndicator>;
    int period = 20;
    double standardDeviationMultiplier = 2;
    QColor lowerColor;
    QColor middleColor;
    QColor upperColor;

    std::size_t hash() const;
    friend bool operator==(const BOLLConfiguration&, const BOLLConfiguration&) = default;
};

// Bollinger bands over the candles. Which lines are drawn, captioned and counted in the pane's range
// follows the line switches at the moment of each call.
class BOLLChart : public ChartRenderer {
public:
    explicit BOLLChart(BOLLConfiguration configuration);

    std::optional<AnyQuoteProcessor> quoteProcessor() const override;
    QList<Caption> captions(int index, const RendererContext& context) const override;
    void setup(ChartView& view) override;
    void updateZPosition(double z) override;
    void render(ChartView& view, const RendererContext& context) override;
    void tearDown(ChartView& view) override;
    std::optional<ExtremePoint> extremePoint(const ContextValues& values, BarRange visibleRange) const override;

    // Constant, since a changed key would no longer find the values stored under it.
    const BOLLConfiguration configuration;
    const IndicatorQuoteProcessor<BOLLConfiguration, BollingerBandsAlgorithm> processor;
    LineChartLayer lowerLayer;
    LineChartLayer middleLayer;
    LineChartLayer upperLayer;
};
