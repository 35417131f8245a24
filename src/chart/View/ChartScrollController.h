#pragma once

#include "rx/Disposable.h"
#include "rx/Scheduler.h"

#include <QPointF>
#include <optional>

class ChartView;
class QEvent;

// The chart view's own gestures over mouse and wheel events: dragging with kinetic deceleration
// and a spring back at the ends, animated moves of the offset, tap, long press (0.5 s, 10 points
// of play) and pinch zoom by Ctrl+wheel or a trackpad pinch. Time runs on a scheduler so that
// tests move it virtually.
class ChartScrollController {
public:
    explicit ChartScrollController(ChartView& view);
    ~ChartScrollController();

    void setScheduler(rx::SchedulerPtr scheduler) { m_scheduler = std::move(scheduler); }
    bool handleEvent(QEvent* event);
    void animateTo(QPointF offset);
    void stop();
    bool isLongPressing() const { return m_longPressing; }
    bool isDecelerating() const { return m_decelerating; }

    static constexpr int longPressMs = 500;
    static constexpr double allowableMovement = 10;
    static constexpr int frameMs = 16;

private:
    void press(QPointF pos);
    void move(QPointF pos);
    void release(QPointF pos);
    void wheel(QPointF pos, QPointF angleDelta, bool zoom);
    void startDeceleration(double velocity);
    void tick();
    double clampedX(double x) const;
    double minX() const;
    double maxX() const;

    ChartView& m_view;
    rx::SchedulerPtr m_scheduler;
    rx::Disposable m_longPressTimer;
    rx::Disposable m_ticker;
    std::optional<QPointF> m_pressAt;
    QPointF m_lastPos;
    rx::TimePoint m_lastMoveTime{};
    double m_velocity = 0; // points per millisecond
    bool m_panning = false;
    bool m_longPressing = false;
    bool m_decelerating = false;
    // An animated move: from, to, start time.
    std::optional<QPointF> m_animFrom, m_animTo;
    rx::TimePoint m_animStart{};
};
