#pragma once

#include "chart/render/ChartRenderer.h"
#include "chart/render/ShapeLayer.h"
#include "chart/palette/ChartPalette.h"

#include <QColor>
#include <QStringList>
#include <memory>
#include <vector>

// A triple-bottom pattern reported by a strategy: its bottoms (bars given by their start time)
// joined by a solid line and marked with dots, and the entry price as a dashed line across the view.
class TripleBottomChart : public ChartRenderer {
public:
    // Times are decimal Unix seconds; texts that are not whole numbers are skipped.
    TripleBottomChart(const QStringList& times, double entryPrice);

    void setup(ChartView& view) override;
    void updateZPosition(double z) override;
    void render(const RendererContext& context) override;
    void tearDown(ChartView& view) override;

    // Bar centre and low of each pattern time that matches a bar's start, in the order given.
    std::vector<QPointF> points(const RendererContext& context) const;

    std::vector<std::int64_t> times;
    const double entryPrice;
    const QColor patternColor = GlobalPicker::chartTripleBottomPattern();
    ShapeLayer solidLayer;
    ShapeLayer dashedLayer;
    std::vector<std::unique_ptr<ShapeLayer>> dotLayers;
    const double dotRadius = 3;

private:
    double m_z = 0;
};
