/*
 * Declares the SAR renderer and its configuration, which holds both the algorithm's parameters and
 * the colours and also serves as the lookup key for the computed values.
 */
#pragma once

#include "chart/indicators/IndicatorQuoteProcessor.h"
#include "chart/indicators/SARAlgorithm.h"
#include "chart/render/ChartRenderer.h"
#include "chart/render/ShapeLayer.h"

#include <QColor>

struct SARConfiguration {
    using Value = ReadonlyOffsetArray<SARIndicator>;
    int period = 4;
    // Both factors are fractions; the caption shows them as whole percents.
    double minAF = 0.02;
    double maxAF = 0.2;
    QColor upColor;
    QColor downColor;
    QColor reversalColor;
    // With zero alpha the shape layer skips the fill, which leaves the squares hollow.
    QColor fillColor = Qt::transparent;

    std::size_t hash() const;
    friend bool operator==(const SARConfiguration&, const SARConfiguration&) = default;
};

// Parabolic SAR dots over the candles: hollow 3-point squares in the rising, falling or reversal colour.
class SARChart : public ChartRenderer {
public:
    explicit SARChart(SARConfiguration configuration);

    std::optional<AnyQuoteProcessor> quoteProcessor() const override;
    QList<Caption> captions(int index, const RendererContext& context) const override;
    void setup(ChartView& view) override;
    void updateZPosition(double z) override;
    void render(const RendererContext& context) override;
    void tearDown(ChartView& view) override;
    std::optional<ExtremePoint> extremePoint(const ContextValues& values, BarRange visibleRange) const override;

    // Const because the processor is built from the same values and results are looked up by this
    // key; changing one alone would part them.
    const SARConfiguration configuration;
    const IndicatorQuoteProcessor<SARConfiguration, SARAlgorithm> processor;
    ShapeLayer upLayer;
    ShapeLayer downLayer;
    ShapeLayer reversalLayer;
};
