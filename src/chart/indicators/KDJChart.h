#pragma once

#include "chart/Indicator/IndicatorQuoteProcessor.h"
#include "chart/Renderer/ChartRenderer.h"
#include "chart/Renderer/LineChartLayer.h"
#include "chart/indicators/KDJAlgorithm.h"

#include <QColor>

struct KDJConfiguration {
    using Value = ReadonlyOffsetArray<KDJIndicator>;
    int period = 9;
    int kPeriod = 3;
    int dPeriod = 3;
    QColor kColor;
    QColor dColor;
    QColor jColor;

    std::size_t hash() const;
    friend bool operator==(const KDJConfiguration&, const KDJConfiguration&) = default;
};

// The KDJ pane: K, D and J lines, each shown while its switch is on.
class KDJChart : public ChartRenderer {
public:
    explicit KDJChart(KDJConfiguration configuration);

    std::optional<AnyQuoteProcessor> quoteProcessor() const override;
    QList<Caption> captions(int index, const RendererContext& context) const override;
    void setup(ChartView& view) override;
    void updateZPosition(double z) override;
    void render(ChartView& view, const RendererContext& context) override;
    void tearDown(ChartView& view) override;
    std::optional<ExtremePoint> extremePoint(const ContextValues& values, BarRange visibleRange) const override;

    const KDJConfiguration configuration;
    const IndicatorQuoteProcessor<KDJConfiguration, KDJAlgorithm> processor;
    LineChartLayer kLayer;
    LineChartLayer dLayer;
    LineChartLayer jLayer;
};
