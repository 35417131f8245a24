#include "chart/render/LineChartLayer.h"

#include "chart/render/RendererContext.h"

#include <QPainterPath>
#include <vector>
#include <algorithm>

void LineChartLayer::drawValues(const RendererContext& context, BarRange stored, ValueAt valueAt, const void* source,
                                const QColor& color) {
    const double range = context.extremePoint.max - context.extremePoint.min;
    if (!(range > 0)) return setPath(QPainterPath());
    const BarRange visible = context.visibleRange;
    const int lower = std::max({visible.lower - 1, 0, stored.lower});
    const int upper = std::min({visible.upper + 1, int(context.bars().size()), stored.upper});
    const double barWidth = context.configuration.barWidth;
    const double step = barWidth + context.configuration.spacing;
    const QRectF rect = context.contentRect;
    const double scale = rect.height() / range;
    std::vector<QPointF> points;
    points.reserve(std::size_t(std::max(upper - lower, 0)));
    for (int bar = lower; bar < upper; ++bar) {
        const std::optional<double> v = valueAt(source, bar);
        if (!v) {
            if (!points.empty()) break; // no series leaves a gap after its first value
            continue;
        }
        points.emplace_back(barWidth * 0.5 + step * bar, rect.top() + rect.height() - (*v - context.extremePoint.min) * scale);
    }
    if (points.empty()) return setPath(QPainterPath());
    setStrokeColor(color);
    setLineWidth(context.configuration.lineWidth);
    // A single point draws nothing, as a path that only moves.
    if (points.size() == 1) {
        QPainterPath dot;
        dot.moveTo(points.front());
        return setPath(std::move(dot));
    }
    setPolyline(points);
}
