#pragma once

#include "chart/Indicator/IndicatorQuoteProcessor.h"
#include "chart/Renderer/ChartRenderer.h"
#include "chart/Renderer/LineChartLayer.h"
#include "chart/indicators/SUPERAlgorithm.h"

struct SUPERConfiguration {
    using Value = ReadonlyOffsetArray<SUPERIndicator>;
    int period = 10;
    double multiplier = 3;

    std::size_t hash() const;
    friend bool operator==(const SUPERConfiguration&, const SUPERConfiguration&) = default;
};

// The SUPER trend line over the candles, rising stretches in the up colour and falling ones in the
// down colour, each with a light fill between the line and the closes.
class SUPERChart : public ChartRenderer {
public:
    SUPERChart(int period, double multiplier);

    std::optional<AnyQuoteProcessor> quoteProcessor() const override;
    QList<Caption> captions(int index, const RendererContext& context) const override;
    void setup(ChartView& view) override;
    void updateZPosition(double z) override;
    void render(ChartView& view, const RendererContext& context) override;
    void tearDown(ChartView& view) override;
    std::optional<ExtremePoint> extremePoint(const ContextValues& values, BarRange visibleRange) const override;

    const SUPERConfiguration configuration;
    const IndicatorQuoteProcessor<SUPERConfiguration, SUPERAlgorithm> processor;
    LineChartLayer upLayer;
    LineChartLayer downLayer;
    ShapeLayer upFillLayer;
    ShapeLayer downFillLayer;
};
