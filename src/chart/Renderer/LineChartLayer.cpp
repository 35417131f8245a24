/*
 * Turns the visible part of an indicator series into a stroked polyline, reading values through a
 * callback so that one function serves differently stored series.
 */
#include "chart/Renderer/LineChartLayer.h"

#include "chart/View/RendererContext.h"

#include <QPainterPath>
#include <algorithm>

void LineChartLayer::drawValues(const RendererContext& context, BarRange stored, ValueAt valueAt, const void* source,
                                const QColor& color) {
    const double range = context.extremePoint.max - context.extremePoint.min;
    // Written as a negation so that NaN is caught as well as a flat or inverted range; the empty
    // path clears the previous line.
    if (!(range > 0)) return setPath(QPainterPath());
    const BarRange visible = context.visibleRange;
    // Bars 10 to 20 visible, upper end excluded, widen to 9 to 21. If the series starts at bar 14,
    // drawing starts there.
    const int lower = std::max({visible.lower - 1, 0, stored.lower});
    const int upper = std::min({visible.upper + 1, int(context.bars().size()), stored.upper});
    const double barWidth = context.configuration.barWidth;
    const double step = barWidth + context.configuration.spacing;
    const QRectF rect = context.contentRect;
    const double scale = rect.height() / range;
    QPainterPath path;
    bool started = false;
    for (int bar = lower; bar < upper; ++bar) {
        const std::optional<double> v = valueAt(source, bar);
        if (!v) {
            if (started) break; // no series leaves a gap after its first value
            continue;
        }
        // With bars 6 wide and spacing 2, bar 3 is centred at x = 3 + 8 * 3 = 27. The minimum
        // lands on the rectangle's bottom edge and the maximum on its top.
        const QPointF p(barWidth * 0.5 + step * bar, rect.top() + rect.height() - (*v - context.extremePoint.min) * scale);
        if (!started) path.moveTo(p);
        else path.lineTo(p);
        started = true;
    }
    if (!started) return setPath(QPainterPath());
    setStrokeColor(color);
    setLineWidth(context.configuration.lineWidth);
    setPath(std::move(path));
}
