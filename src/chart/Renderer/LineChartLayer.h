#pragma once

#include "chart/Indicator/ReadonlyOffsetArray.h"
#include "chart/Renderer/ShapeLayer.h"
#include "chart/View/RendererContext.h"

#include <QPainterPath>
#include <cmath>
#include <optional>

// One indicator line, never filled. `draw` turns the visible part of a series, one bar wider on
// each side so the line leaves the view at its edges, into a polyline through the bar centres.
class LineChartLayer : public ShapeLayer {
public:
    LineChartLayer() { setFillColor(std::nullopt); }

    // `value` picks the number to draw from an element; it may return std::optional<double> for
    // series whose leading bars have no value (those are skipped).
    template <class Element, class Pick>
    void draw(const RendererContext& context, const ReadonlyOffsetArray<Element>& values, Pick value,
              const QColor& color) {
        const double range = context.extremePoint.max - context.extremePoint.min;
        if (!(range > 0)) return setPath(QPainterPath());
        const BarRange visible = context.visibleRange;
        const BarRange widened{std::max(visible.lower - 1, 0),
                               std::min(visible.upper + 1, int(context.bars().size()))};
        const auto slice = values[BarRange{widened.lower, std::max(widened.lower, widened.upper)}];
        const double barWidth = context.configuration.barWidth;
        const double step = barWidth + context.configuration.spacing;
        const QRectF rect = context.contentRect;
        const double scale = rect.height() / range;
        QPainterPath path;
        bool started = false;
        for (size_t k = 0; k < slice.values.size(); ++k) {
            const std::optional<double> v = value(slice.values[k]);
            if (!v) {
                if (started) break; // no series leaves a gap after its first value
                continue;
            }
            const QPointF p(barWidth * 0.5 + step * (slice.lower + int(k)),
                            rect.top() + rect.height() - (*v - context.extremePoint.min) * scale);
            if (!started) path.moveTo(p);
            else path.lineTo(p);
            started = true;
        }
        if (!started) return setPath(QPainterPath());
        setStrokeColor(color);
        setLineWidth(context.configuration.lineWidth);
        setPath(std::move(path));
    }

    // The series of plain numbers.
    void drawPolyline(const RendererContext& context, const ReadonlyOffsetArray<double>& values, const QColor& color) {
        draw(context, values, [](double v) { return std::optional<double>(v); }, color);
    }
};
