/*
 * Turns mouse, wheel and trackpad events into offset changes, taps, long presses and pinches on
 * the chart view. A press runs through press, move and release, and becomes a pan, a long press or
 * a tap depending on whether movement or the timer comes first. One ticker drives both the glide
 * after a pan and animated moves, and tick() tells them apart by whether m_animTo is set.
 */
#include "chart/View/ChartScrollController.h"

#include "chart/View/ChartGestures.h"
#include "chart/View/ChartView.h"
#include "rx/MainScheduler.h"

#include <QMouseEvent>
#include <QNativeGestureEvent>
#include <QWheelEvent>
#include <cmath>

ChartScrollController::ChartScrollController(ChartView& view) : m_view(view), m_scheduler(rx::MainScheduler::instance()) {}

// Both scheduled callbacks capture this, so they must be cancelled before the object goes.
ChartScrollController::~ChartScrollController() {
    m_longPressTimer.dispose();
    m_ticker.dispose();
}

double ChartScrollController::minX() const { return -m_view.contentInset().left(); }
// Content narrower than the view can end before minX(); the max keeps the range ordered, which
// std::clamp requires.
double ChartScrollController::maxX() const { return std::max(minX(), m_view.endContentOffset().x()); }
double ChartScrollController::clampedX(double x) const { return std::clamp(x, minX(), maxX()); }

bool ChartScrollController::handleEvent(QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* e = static_cast<QMouseEvent*>(event);
        if (e->button() != Qt::LeftButton) return false;
        press(e->position());
        return true;
    }
    case QEvent::MouseMove: {
        auto* e = static_cast<QMouseEvent*>(event);
        if (!(e->buttons() & Qt::LeftButton)) return false;
        move(e->position());
        return true;
    }
    case QEvent::MouseButtonRelease: {
        auto* e = static_cast<QMouseEvent*>(event);
        if (e->button() != Qt::LeftButton) return false;
        release(e->position());
        return true;
    }
    case QEvent::Wheel: {
        auto* e = static_cast<QWheelEvent*>(event);
        wheel(e->position(), QPointF(e->angleDelta()), e->modifiers() & Qt::ControlModifier);
        return true;
    }
    case QEvent::NativeGesture: {
        auto* e = static_cast<QNativeGestureEvent*>(event);
        if (e->gestureType() != Qt::ZoomNativeGesture) return false;
        const QPointF at = m_view.mapToContent(e->position());
        // The event carries a change of scale, not a running total, so each one is passed on as a
        // complete pinch: a value of 0.05 becomes scale 1.05.
        m_view.handlePinch({GestureState::Began, 1, at});
        m_view.handlePinch({GestureState::Changed, 1 + e->value(), at});
        m_view.handlePinch({GestureState::Ended, 1 + e->value(), at});
        return true;
    }
    default: return false;
    }
}

void ChartScrollController::press(QPointF pos) {
    // Pressing halts a glide where it is, but an animated move jumps to its target.
    stop();
    m_pressAt = pos;
    m_lastPos = pos;
    m_lastMoveTime = m_scheduler->now();
    m_velocity = 0;
    m_panning = m_longPressing = false;
    m_longPressTimer.dispose();
    m_longPressTimer = m_scheduler->scheduleAfter(rx::Duration(longPressMs), [this] {
        if (!m_pressAt || m_panning) return;
        m_longPressing = true;
        m_view.setLongPressPosition(m_view.mapToContent(m_lastPos));
    });
}

void ChartScrollController::move(QPointF pos) {
    if (!m_pressAt) return;
    if (m_longPressing) {
        m_lastPos = pos;
        m_view.setLongPressPosition(m_view.mapToContent(pos));
        return;
    }
    if (!m_panning) {
        // Inside the play the last position still follows the finger, so the pan starts from there
        // and the content does not jump by the distance already covered.
        if (std::abs(pos.x() - m_pressAt->x()) < allowableMovement && std::abs(pos.y() - m_pressAt->y()) < allowableMovement) {
            m_lastPos = pos;
            return;
        }
        m_longPressTimer.dispose();
        m_panning = true;
        m_view.panGestureWillBegin();
    }
    const double dx = pos.x() - m_lastPos.x();
    const rx::TimePoint now = m_scheduler->now();
    const double dt = double((now - m_lastMoveTime).count());
    // Dragging left raises the offset, hence the minus. Two moves in the same millisecond keep the
    // earlier velocity instead of dividing by zero.
    if (dt > 0) m_velocity = -dx / dt;
    m_lastMoveTime = now;
    m_lastPos = pos;
    // Beyond an end the content follows the finger at half the distance.
    double x = m_view.contentOffset().x() - dx;
    if (x < minX() || x > maxX()) x = m_view.contentOffset().x() - dx * 0.5;
    m_view.setContentOffset({x, m_view.contentOffset().y()});
}

void ChartScrollController::release(QPointF pos) {
    m_longPressTimer.dispose();
    const bool wasPanning = m_panning, wasLongPressing = m_longPressing;
    m_pressAt.reset();
    m_panning = m_longPressing = false;
    if (wasLongPressing) return; // the selection stays where the finger left it
    if (wasPanning) {
        // Needed even at zero velocity: a pan let go beyond an end relies on the ticker to spring
        // back.
        startDeceleration(m_velocity);
        return;
    }
    m_view.handleTap(m_view.mapToContent(pos));
}

void ChartScrollController::wheel(QPointF pos, QPointF angleDelta, bool zoom) {
    if (zoom) {
        const QPointF at = m_view.mapToContent(pos);
        m_view.handlePinch({GestureState::Began, 1, at});
        // One wheel notch is 120 units, so a notch up scales by 1.1 and a notch down by 1/1.1,
        // about 0.91.
        m_view.handlePinch({GestureState::Changed, std::pow(1.1, angleDelta.y() / 120.0), at});
        m_view.handlePinch({GestureState::Ended, 1, at});
        return;
    }
    stop();
    const double delta = angleDelta.x() != 0 ? angleDelta.x() : angleDelta.y();
    if (delta == 0) return;
    m_view.panGestureWillBegin();
    // A notch of 120 moves the content 60 points. Unlike a drag, the wheel stops dead at the ends.
    m_view.setContentOffset({clampedX(m_view.contentOffset().x() - delta / 2), m_view.contentOffset().y()});
}

void ChartScrollController::startDeceleration(double velocity) {
    m_velocity = velocity;
    m_decelerating = true;
    m_ticker.dispose();
    m_ticker = m_scheduler->schedulePeriodic(rx::Duration(frameMs), [this] { tick(); });
}

void ChartScrollController::animateTo(QPointF offset) {
    stop();
    // Read after stop(), which may have just jumped to the target of an earlier move; the new move
    // then starts from there.
    m_animFrom = m_view.contentOffset();
    m_animTo = offset;
    m_animStart = m_scheduler->now();
    m_decelerating = false;
    m_ticker = m_scheduler->schedulePeriodic(rx::Duration(frameMs), [this] { tick(); });
}

// Ends all motion. The animation is cleared before the offset is set, so a call back into stop()
// from that change finds nothing left to finish.
void ChartScrollController::stop() {
    m_ticker.dispose();
    m_decelerating = false;
    if (m_animTo) {
        const QPointF to = *m_animTo;
        m_animFrom.reset();
        m_animTo.reset();
        m_view.setContentOffset(to);
    }
}

void ChartScrollController::tick() {
    if (m_animTo) {
        constexpr double durationMs = 300;
        const double t = std::min(1.0, double((m_scheduler->now() - m_animStart).count()) / durationMs);
        // Eases out: half the time covers three quarters of the way.
        const double eased = 1 - (1 - t) * (1 - t);
        const QPointF p = *m_animFrom + (*m_animTo - *m_animFrom) * eased;
        if (t >= 1) {
            m_ticker.dispose();
            m_animFrom.reset();
            m_animTo.reset();
        }
        m_view.setContentOffset(p);
        return;
    }
    const double x = m_view.contentOffset().x();
    // Outside the content: spring back toward the nearest end.
    if (x < minX() || x > maxX()) {
        const double target = clampedX(x);
        // Covers 30% of the remaining distance per frame, so 10 points outside become 7, then 4.9.
        // Under half a point it lands exactly on the end, which makes the equality test below
        // succeed and stops the ticker.
        const double next = std::abs(target - x) < 0.5 ? target : x + (target - x) * 0.3;
        m_view.setContentOffset({next, m_view.contentOffset().y()});
        if (next == target) stop();
        return;
    }
    // A release at 1 point per millisecond falls below the 0.02 limit after 77 frames, a little
    // over a second.
    m_velocity *= 0.95; // per frame
    if (std::abs(m_velocity) < 0.02) return stop();
    const double next = x + m_velocity * frameMs;
    // A fast glide may overshoot by up to 40 points; the next tick then takes the spring branch
    // above.
    m_view.setContentOffset({std::clamp(next, minX() - 40, maxX() + 40), m_view.contentOffset().y()});
}
