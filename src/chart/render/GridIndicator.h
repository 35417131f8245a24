#pragma once

#include "chart/render/ChartRenderer.h"
#include "chart/render/ShapeLayer.h"

#include <QColor>

// The background grid of a pane, tied to the visible area: the bars scroll beneath it.
class GridIndicator : public ChartRenderer {
public:
    GridIndicator(QColor color, double lineWidth);
    void setup(ChartView& view) override;
    void updateZPosition(double z) override { layer.setZPosition(z); }
    void render(const RendererContext& context) override;
    void tearDown(ChartView&) override { layer.removeFromSuperlayer(); }

    ShapeLayer layer;
};

// Grid counts shared by the grid and the axis labels: whole intervals that fit, at least one.
int chartGridRows(double height, double interval);
int chartGridColumns(double width, double interval);
