/*
 * Converts between horizontal content coordinates and bar indices. Zoom, offset and frame are read
 * from the view on each call, so nothing has to be refreshed after a scroll.
 */
#include "chart/render/QuoteLayout.h"

#include <algorithm>
#include <cmath>

namespace {
// Truncation toward zero; non-finite quotients, which a positive bar step never gives, read 0.
long long truncated(double q) { return std::isfinite(q) ? (long long)std::trunc(q) : 0; }
}

std::optional<int> QuoteLayout::index(double x) const {
    // With bars 8 wide and 2 apart, x = 19 gives bar 1: the gap after a bar counts as part of it.
    const long long i = truncated(x / step());
    if (i >= 0 && i < m_view->barCount()) return int(i);
    return std::nullopt;
}

BarRange QuoteLayout::visibleRange() const {
    const long long n = m_view->barCount();
    if (n <= 0) return {0, 0};
    const double s = step();
    const double o = m_view->contentOffset().x();
    const long long lower = std::clamp(truncated(o / s), 0LL, n);
    // The + 1 makes the bound exclusive: with step 10, offset 25 and width 100 the range is 2 to
    // 13, keeping bar 12, which the right edge cuts.
    const long long upper = std::clamp(truncated((o + m_view->frameWidth()) / s) + 1, 0LL, n);
    return {int(lower), int(std::max(lower, upper))};
}

QRectF QuoteLayout::groupRect(BarRange range, double y, double height) const {
    if (range.isEmpty()) return {0, y, 0, height};
    const double x = step() * range.lower;
    return {x, y, step() * (range.upper - 1) - x, height};
}

double QuoteLayout::contentWidth(int barCount) const {
    const QMarginsF inset = m_view->contentInset();
    const double visible = m_view->frameWidth() - inset.left() - inset.right();
    if (barCount <= 0) return visible;
    // The last bar has no spacing after it, so one spacing comes off.
    return std::max(visible, step() * barCount - spacing());
}

int QuoteLayout::rowCount(double height) const { return std::max(1, int(truncated(height / m_view->gridIntervalV()))); }
int QuoteLayout::columnCount(double width) const { return std::max(1, int(truncated(width / m_view->gridIntervalH()))); }
