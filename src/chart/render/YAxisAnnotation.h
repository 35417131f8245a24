#pragma once

#include "chart/model/NumberFormatting.h"
#include "chart/render/AxisTextLayer.h"
#include "chart/render/ChartRenderer.h"

// Price labels along the right edge of the visible area, hanging below the grid's lines.
class YAxisAnnotation : public ChartRenderer {
public:
    YAxisAnnotation(NumberFormattingPtr formatter, double maxWidth) : formatter(std::move(formatter)), maxWidth(maxWidth) {}
    void setup(ChartView& view) override;
    void updateZPosition(double z) override;
    void render(const RendererContext& context) override;
    void tearDown(ChartView&) override { labels.removeFromSuperlayer(); }

    NumberFormattingPtr formatter; // the pane's formatter when none
    AxisTextLayer labels;
    double maxWidth;

private:
    // What the labels were made from: they are made again only when it changes.
    struct Source {
        double min = 0, max = 0;
        QRectF content, group;
        double width = 0;
        const void* formatter = nullptr;
        QFont font;
        bool operator==(const Source&) const = default;
    };
    std::optional<Source> m_shown;
};
