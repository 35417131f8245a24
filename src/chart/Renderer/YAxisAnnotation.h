#pragma once

#include "chart/Model/NumberFormatting.h"
#include "chart/Renderer/AxisLabelPool.h"
#include "chart/Renderer/ChartRenderer.h"

// Price labels along the right edge of the visible area, hanging below the grid's lines.
class YAxisAnnotation : public ChartRenderer {
public:
    YAxisAnnotation(NumberFormattingPtr formatter, double maxWidth) : formatter(std::move(formatter)), maxWidth(maxWidth) {}
    void updateZPosition(double z) override { labels.setZPosition(z); }
    void render(ChartView& view, const RendererContext& context) override;
    void tearDown(ChartView&) override { labels.takeOffScreen(); }

    NumberFormattingPtr formatter; // the pane's formatter when none
    AxisLabelPool labels;
    double maxWidth;
};
