#pragma once

#include <QPointF>
#include <deque>

namespace kit::kinetics {

// Deceleration per millisecond of a released scroll view, as on phones.
inline constexpr double normalDeceleration = 0.998;
inline constexpr double fastDeceleration = 0.99;
// Below this speed (points per millisecond) a release counts as a stop.
inline constexpr double restingVelocity = 0.02;
// A paging release faster than this (points per millisecond) turns the page.
inline constexpr double pagingFlickVelocity = 0.3;

// Where a release at `velocity` (points per millisecond) would come to rest.
double projectedDistance(double velocity, double rate);

// How far a drag of `overshoot` points past an edge shows: it resists more the further it goes,
// and never reaches `dimension`.
double rubberBand(double overshoot, double dimension);

// The page offset a paging release settles on: the nearest page when slow, else the next page in
// the direction of the flick, never more than one page from `startPage`.
double pagingTarget(double offset, double velocity, double pageSize, double minOffset, double maxOffset,
                    int startPage);

// Recent touch positions, for the velocity at release.
class VelocityTracker {
public:
    void reset();
    void add(QPointF point, double timeMs);
    QPointF velocity() const; // points per millisecond

private:
    struct Sample {
        QPointF point;
        double time;
    };
    std::deque<Sample> m_samples;
};

} // namespace kit::kinetics
