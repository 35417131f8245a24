#pragma once

#include "chart/indicators/ReadonlyOffsetArray.h"
#include "chart/render/ShapeLayer.h"

#include <optional>

struct RendererContext;

// One indicator line, never filled. Its path is the visible part of a series, one bar wider on
// each side so the line leaves the view at its edges, as a polyline through the bar centres.
class LineChartLayer : public ShapeLayer {
public:
    LineChartLayer() { setFillColor(std::nullopt); }

    // The value to draw at a bar of [stored.lower, stored.upper), none where the series has none
    // (leading bars only: the line stops at a gap after its first value).
    using ValueAt = std::optional<double> (*)(const void* source, int bar);
    void drawValues(const RendererContext& context, BarRange stored, ValueAt valueAt, const void* source, const QColor& color);

    // `value` picks the number to draw from an element; it may return std::optional<double> for
    // series whose leading bars have no value (those are skipped).
    template <class Element, class Pick>
    void draw(const RendererContext& context, const ReadonlyOffsetArray<Element>& values, Pick value, const QColor& color) {
        struct Source {
            const ReadonlyOffsetArray<Element>* values;
            const Pick* pick;
        } source{&values, &value};
        const auto valueAt = [](const void* s, int bar) -> std::optional<double> {
            const auto* from = static_cast<const Source*>(s);
            return (*from->pick)(from->values->storage[std::size_t(bar - from->values->offset)]);
        };
        drawValues(context, {values.offset, values.offset + int(values.storage.size())}, valueAt, &source, color);
    }

    // The series of plain numbers.
    void drawPolyline(const RendererContext& context, const ReadonlyOffsetArray<double>& values, const QColor& color) {
        draw(context, values, [](double v) { return std::optional<double>(v); }, color);
    }
};
