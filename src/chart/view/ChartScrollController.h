#pragma once

#include "kit/gesture/Gestures.h"
#include "rx/Disposable.h"
#include "rx/Scheduler.h"

#include <QPointF>
#include <QPointer>
#include <optional>

class ChartView;

// The chart view's scrolling: a drag recogniser on the view (the start of a drag asks the view's
// panGestureWillBegin), kinetic deceleration after a flick, a spring back at the ends, animated
// moves of the offset and scrolling by the wheel. Time runs on the kit clock, so that tests move
// it virtually.
class ChartScrollController {
public:
    explicit ChartScrollController(ChartView& view);
    ~ChartScrollController();

    kit::PanGestureRecognizer* panGestureRecognizer() const { return m_pan.data(); }
    // A finger came down: whatever moves the content stops.
    void touchDown() { stop(); }
    void wheel(QPointF angleDelta);
    void animateTo(QPointF offset);
    void stop();
    bool isDragging() const { return m_dragging; }
    bool isDecelerating() const { return m_decelerating; }

    static constexpr int frameMs = 16;

private:
    void handlePan();
    void dragBy(double dx);
    void startDeceleration(double velocity);
    void tick();
    double clampedX(double x) const;
    double minX() const;
    double maxX() const;

    ChartView& m_view;
    QPointer<kit::PanGestureRecognizer> m_pan;
    rx::SchedulerPtr m_scheduler; // the clock of the running tick or animation
    rx::Disposable m_ticker;
    double m_lastTranslation = 0;
    double m_velocity = 0; // points per millisecond
    bool m_dragging = false;
    bool m_decelerating = false;
    // An animated move: from, to, start time.
    std::optional<QPointF> m_animFrom, m_animTo;
    rx::TimePoint m_animStart{};
};
