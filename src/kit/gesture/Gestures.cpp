/*
 * Turns points in root-view coordinates into tap, long press, pan, pinch and swipe, each a small
 * state machine over the state kept by the base class. The touch handlers pass the touch to the
 * base, measure distance or time against the point where the touch began, and then ask for a state
 * with setState or give up with fail. Waits (the next tap, the press, the pause after a wheel
 * step) run on the kit clock, through one timer per recogniser. The pinch takes its input from
 * twoFingers and wheel instead, so it has to reset itself when a gesture is over.
 */
#include "kit/gesture/Gestures.h"

#include "kit/Touch.h"
#include "kit/View.h"
#include "kit/anim/Clock.h"
#include "rx/Disposable.h"
#include "rx/Scheduler.h"

#include <QLineF>
#include <QPointer>
#include <cmath>

namespace kit {

namespace {

// The QPointer turns null when `guard` is destroyed, so a late timer does not run a callback that
// captured a deleted recogniser.
std::shared_ptr<rx::Disposable> after(double ms, QObject* guard, std::function<void()> f) {
    QPointer<QObject> g(guard);
    return std::make_shared<rx::Disposable>(
        Clock::scheduler()->scheduleAfter(rx::Duration(qint64(std::llround(ms))), [g, f] {
            if (g) f();
        }));
}

void stop(std::shared_ptr<rx::Disposable>& timer) {
    if (timer) timer->dispose();
    timer.reset();
}

double distance(QPointF a, QPointF b) { return QLineF(a, b).length(); }

} // namespace

// Tap ------------------------------------------------------------------------------------------

void TapGestureRecognizer::touchesBegan(const Touch& t) {
    GestureRecognizer::touchesBegan(t);
    // A new finger ends the wait for the next tap; otherwise the timer could fail the gesture in
    // the middle of the second tap.
    stop(m_timer);
    // Later taps of a sequence are measured from the first one, so they cannot wander off step by
    // step.
    if (m_taps == 0) m_start = t.rootLocation;
}

void TapGestureRecognizer::touchesMoved(const Touch& t) {
    GestureRecognizer::touchesMoved(t);
    if (distance(m_start, t.rootLocation) > allowableMovement) {
        m_taps = 0;
        fail();
    }
}

void TapGestureRecognizer::touchesEnded(const Touch& t) {
    GestureRecognizer::touchesEnded(t);
    if (state() != State::Possible) return;
    if (distance(m_start, t.rootLocation) > allowableMovement) {
        m_taps = 0;
        return fail();
    }
    // With two taps required, the first lift makes the count 1 and starts the timer; a second lift
    // in time makes it 2 and recognises.
    if (++m_taps >= numberOfTapsRequired) {
        m_taps = 0;
        setState(State::Ended);
        return;
    }
    // Waits for the next tap; too late and the gesture fails.
    m_timer = after(maximumTapInterval, this, [this] {
        // The count is cleared by hand because m_timer is still set here, and reset() then leaves
        // it alone. fail() comes before reset() so that recognisers waiting for this one can go
        // ahead.
        m_taps = 0;
        fail();
        reset();
    });
}

void TapGestureRecognizer::reset() {
    GestureRecognizer::reset();
    // While the timer is set a second tap may still come, so the count must outlive the reset.
    if (!m_timer) m_taps = 0;
}

// Long press -----------------------------------------------------------------------------------

void LongPressGestureRecognizer::touchesBegan(const Touch& t) {
    GestureRecognizer::touchesBegan(t);
    m_start = t.rootLocation;
    stop(m_timer);
    m_timer = after(minimumPressDuration, this, [this] {
        m_timer.reset();
        // The gesture may have failed or lost to another recogniser while the timer ran.
        if (state() == State::Possible) setState(State::Began);
    });
}

void LongPressGestureRecognizer::touchesMoved(const Touch& t) {
    GestureRecognizer::touchesMoved(t);
    // Movement counts against the press only before it begins: 12 points after 200 ms fail it,
    // while the same move after it began is reported as Changed.
    if (state() == State::Possible && distance(m_start, t.rootLocation) > allowableMovement) {
        stop(m_timer);
        fail();
    } else if (state() == State::Began || state() == State::Changed) {
        setState(State::Changed);
    }
}

void LongPressGestureRecognizer::touchesEnded(const Touch& t) {
    GestureRecognizer::touchesEnded(t);
    stop(m_timer);
    if (state() == State::Began || state() == State::Changed) setState(State::Ended);
    else fail();
}

void LongPressGestureRecognizer::touchesCancelled(const Touch& t) {
    stop(m_timer);
    GestureRecognizer::touchesCancelled(t);
}

void LongPressGestureRecognizer::reset() {
    stop(m_timer);
    GestureRecognizer::reset();
}

// Pan ------------------------------------------------------------------------------------------

QPointF PanGestureRecognizer::translation(const View*) const { return m_last - m_start; }

// Moves the start point, so later moves add to `t`: with the finger at x = 130, setting 0 puts the
// start at 130, and a move to 135 then reads 5.
void PanGestureRecognizer::setTranslation(QPointF t, const View*) { m_start = m_last - t; }

QPointF PanGestureRecognizer::velocity(const View*) const { return m_velocity; }

void PanGestureRecognizer::touchesBegan(const Touch& t) {
    GestureRecognizer::touchesBegan(t);
    m_start = m_last = t.rootLocation;
    m_velocity = {};
    m_lastTime = t.timestamp;
}

void PanGestureRecognizer::touchesMoved(const Touch& t) {
    GestureRecognizer::touchesMoved(t);
    const double dt = (t.timestamp - m_lastTime) / 1000.0;
    // Points per second: 8 points in 16 ms give 500. Two events with the same timestamp keep the
    // earlier speed, which avoids a division by zero.
    if (dt > 0) m_velocity = (t.rootLocation - m_last) / dt;
    m_lastTime = t.timestamp;
    m_last = t.rootLocation;
    if (state() == State::Possible) {
        // The distance is not taken off afterwards, so the translation at Began already includes
        // these first points.
        if (distance(m_start, m_last) < hysteresis) return;
        setState(State::Began);
    } else if (state() == State::Began || state() == State::Changed) {
        setState(State::Changed);
    }
}

void PanGestureRecognizer::touchesEnded(const Touch& t) {
    GestureRecognizer::touchesEnded(t);
    // A finger that rested before it lifted lets go without speed: its last move's speed is old.
    constexpr double restMs = 100;
    if (t.timestamp - m_lastTime > restMs) m_velocity = {};
    m_last = t.rootLocation;
    if (state() == State::Began || state() == State::Changed) setState(State::Ended);
    else fail();
}

void PanGestureRecognizer::touchesCancelled(const Touch& t) { GestureRecognizer::touchesCancelled(t); }

void PanGestureRecognizer::reset() {
    GestureRecognizer::reset();
    m_velocity = {};
}

// Pinch ----------------------------------------------------------------------------------------

QPointF PinchGestureRecognizer::location(const View* in) const {
    // Converting the view's own origin gives its place in the root: with the origin at (20, 50), a
    // centre of (120, 90) becomes (100, 40).
    return in ? m_center - in->convertPoint(QPointF(), nullptr) : m_center;
}

void PinchGestureRecognizer::twoFingers(QPointF a, QPointF b, bool ended) {
    m_center = (a + b) / 2;
    setLastRootLocation(m_center);
    // Keeps the start distance, the divisor of the scale below, from being zero when both fingers
    // are at one point.
    const double dist = std::max(1.0, distance(a, b));
    const double now = Clock::nowMs();
    if (ended) {
        if (state() == State::Began || state() == State::Changed) setState(State::Ended);
        reset();
        return;
    }
    if (state() == State::Possible) {
        m_startDistance = dist;
        m_scale = 1;
        m_lastTime = now;
        setState(State::Began);
        return;
    }
    // A pinch whose start was refused (or that failed) stays out until its fingers lift.
    if (state() != State::Began && state() != State::Changed) return;
    // Fingers that start 100 points apart and are now 150 apart give 1.5.
    const double s = dist / m_startDistance;
    if (now > m_lastTime) m_velocity = (s - m_scale) / ((now - m_lastTime) / 1000.0);
    m_scale = s;
    m_lastTime = now;
    setState(State::Changed);
}

void PinchGestureRecognizer::wheel(QPointF rootLocation, double notches) {
    m_center = rootLocation;
    setLastRootLocation(m_center);
    const double factor = std::pow(1.1, notches);
    // The first step of a series starts from its own factor, not from the scale of an earlier one;
    // further steps multiply, so two notches give 1.21.
    if (state() != State::Began && state() != State::Changed) {
        GestureRecognizer::reset();
        m_scale = factor;
        setState(State::Began);
    } else {
        m_scale *= factor;
        setState(State::Changed);
    }
    // A wheel has no lift, so each step restarts the pause whose end finishes the gesture.
    stop(m_idle);
    m_idle = after(300, this, [this] {
        m_idle.reset();
        if (state() == State::Began || state() == State::Changed) setState(State::Ended);
        // The base class's reset leaves m_scale readable after the end, where this class's own
        // would set it back to 1.
        GestureRecognizer::reset();
    });
}

void PinchGestureRecognizer::reset() {
    GestureRecognizer::reset();
    m_scale = 1;
    m_velocity = 0;
}

// Swipe ----------------------------------------------------------------------------------------

void SwipeGestureRecognizer::touchesBegan(const Touch& t) {
    GestureRecognizer::touchesBegan(t);
    m_start = t.rootLocation;
    m_startTime = t.timestamp;
}

void SwipeGestureRecognizer::touchesEnded(const Touch& t) {
    GestureRecognizer::touchesEnded(t);
    if (state() != State::Possible) return;
    const QPointF d = t.rootLocation - m_start;
    // Only the end points count, and a tie goes to horizontal: (-80, 20) is Left with length 80.
    const bool horizontal = std::abs(d.x()) >= std::abs(d.y());
    unsigned dir = horizontal ? (d.x() > 0 ? Right : Left) : (d.y() > 0 ? Down : Up);
    const double length = horizontal ? std::abs(d.x()) : std::abs(d.y());
    // `direction` is a bit mask, so Right | Left accepts both ways.
    if ((direction & dir) && length >= minimumDistance && t.timestamp - m_startTime <= maximumDuration)
        setState(State::Ended);
    else
        fail();
}

} // namespace kit

#include "moc_Gestures.cpp"
