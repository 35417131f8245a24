#pragma once

#include "chart/model/AnyQuoteProcessor.h"
#include "chart/model/BarRange.h"
#include "chart/render/Caption.h"

#include <QList>
#include <optional>

class ChartLayer;
class ChartView;
class ContextValues;
struct RendererContext;

// Adds a layer to those the chart view draws; the view defines it, so a renderer's setup needs no more
// of the view than its name.
void addChartLayer(ChartView& view, ChartLayer& layer);

// Everything the chart view draws is a renderer. Renderers are reference objects whose identity
// matters: the view sets up only renderers that are new by identity and tears down only those
// that left. `render` runs on every layout pass and rewrites the renderer's layers and views from
// the render context alone: the view is for setup and tear-down, where layers and views are added
// and taken away.
class ChartRenderer {
public:
    virtual ~ChartRenderer() = default;

    // The processor whose cached output the renderer draws; none when it computes nothing.
    virtual std::optional<AnyQuoteProcessor> quoteProcessor() const { return std::nullopt; }
    virtual QList<Caption> captions(int index, const RendererContext& context) const;
    virtual void setup(ChartView& view);
    virtual void updateZPosition(double z);
    virtual void render(const RendererContext& context) = 0;
    virtual void tearDown(ChartView& view);
    // The value range this renderer needs over the visible bars; none when it has no say.
    virtual std::optional<ExtremePoint> extremePoint(const ContextValues& values, BarRange visibleRange) const;
};
