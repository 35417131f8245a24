#pragma once

#include "chart/Indicator/IndicatorQuoteProcessor.h"
#include "chart/Renderer/ChartRenderer.h"
#include "chart/Renderer/LineChartLayer.h"
#include "chart/indicators/MACDAlgorithm.h"

#include <QColor>

struct MACDConfiguration {
    using Value = ReadonlyOffsetArray<MACDIndicator>;
    int shorterPeroid = 12;
    int longerPeroid = 26;
    int deaPeroid = 9;
    QColor diffColor;
    QColor deaColor;
    double minBarHeight = 1;

    std::size_t hash() const;
    friend bool operator==(const MACDConfiguration&, const MACDConfiguration&) = default;
};

// The MACD pane: DIF and DEA lines over an up/down histogram of twice their difference.
class MACDChart : public ChartRenderer {
public:
    explicit MACDChart(MACDConfiguration configuration);

    std::optional<AnyQuoteProcessor> quoteProcessor() const override;
    QList<Caption> captions(int index, const RendererContext& context) const override;
    void setup(ChartView& view) override;
    void updateZPosition(double z) override;
    void render(ChartView& view, const RendererContext& context) override;
    void tearDown(ChartView& view) override;
    std::optional<ExtremePoint> extremePoint(const ContextValues& values, BarRange visibleRange) const override;

    // The histogram bar of value h at bar i: at least minBarHeight tall, hanging from the zero line
    // or reaching down to it, its left edge on a device pixel.
    static QRectF histogramRect(const RendererContext& context, int index, double h, double zeroY, double minBarHeight);

    const MACDConfiguration configuration;
    const IndicatorQuoteProcessor<MACDConfiguration, MACDAlgorithm> processor;
    ShapeLayer upHistogramLayer;
    ShapeLayer downHistogramLayer;
    LineChartLayer diffLayer;
    LineChartLayer deaLayer;
};
