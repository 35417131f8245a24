/*
 * Does the arithmetic of scrolling: where a release comes to rest, how much of a drag past an edge
 * shows, which page a release settles on, and the velocity that timed positions give.
 */
#include "kit/scroll/Kinetics.h"

#include <algorithm>
#include <cmath>

namespace kit::kinetics {

// At a rate of 0.998 the factor is 499, so a release at 1 point per millisecond travels 499
// points.
double projectedDistance(double velocity, double rate) { return velocity * rate / (1 - rate); }

double rubberBand(double overshoot, double dimension) {
    if (dimension <= 0) return 0;
    const double sign = overshoot < 0 ? -1 : 1;
    const double x = std::abs(overshoot);
    // In a 600-point view, an overshoot of 100 shows as about 50 points.
    return sign * (1.0 - 1.0 / (x * 0.55 / dimension + 1.0)) * dimension;
}

double pagingTarget(double offset, double velocity, double pageSize, double minOffset, double maxOffset,
                    int startPage) {
    if (pageSize <= 0) return std::clamp(offset, minOffset, std::max(minOffset, maxOffset));
    const double position = offset / pageSize;
    double page = std::round(position);
    if (velocity >= pagingFlickVelocity) page = std::floor(position) + 1;
    else if (velocity <= -pagingFlickVelocity) page = std::ceil(position) - 1;
    page = std::clamp(page, double(startPage - 1), double(startPage + 1));
    // The small subtraction keeps a rounding error, such as 3.0000000001 pages, from adding a
    // page.
    const double lastPage = std::max(0.0, std::ceil(maxOffset / pageSize - 1e-9));
    page = std::clamp(page, 0.0, lastPage);
    return std::clamp(page * pageSize, minOffset, std::max(minOffset, maxOffset));
}

void VelocityTracker::reset() { m_samples.clear(); }

void VelocityTracker::add(QPointF point, double timeMs) {
    m_samples.push_back({point, timeMs});
    // Only the last 100 ms tell how the finger moved when it left.
    while (m_samples.size() > 2 && timeMs - m_samples.front().time > 100) m_samples.pop_front();
}

QPointF VelocityTracker::velocity() const {
    if (m_samples.size() < 2) return {};
    const Sample& a = m_samples.front();
    const Sample& b = m_samples.back();
    const double dt = b.time - a.time;
    // Samples with equal times give no velocity instead of a division by zero.
    if (dt <= 0) return {};
    return (b.point - a.point) / dt;
}

} // namespace kit::kinetics
