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
    stop(timer_);
    if (taps_ == 0) start_ = t.rootLocation;
}

void TapGestureRecognizer::touchesMoved(const Touch& t) {
    GestureRecognizer::touchesMoved(t);
    if (distance(start_, t.rootLocation) > allowableMovement) {
        taps_ = 0;
        fail();
    }
}

void TapGestureRecognizer::touchesEnded(const Touch& t) {
    GestureRecognizer::touchesEnded(t);
    if (state() != State::Possible) return;
    if (distance(start_, t.rootLocation) > allowableMovement) {
        taps_ = 0;
        return fail();
    }
    if (++taps_ >= numberOfTapsRequired) {
        taps_ = 0;
        setState(State::Ended);
        return;
    }
    // Waits for the next tap; too late and the gesture fails.
    timer_ = after(maximumTapInterval, this, [this] {
        taps_ = 0;
        fail();
        reset();
    });
}

void TapGestureRecognizer::reset() {
    GestureRecognizer::reset();
    if (!timer_) taps_ = 0;
}

// Long press -----------------------------------------------------------------------------------

void LongPressGestureRecognizer::touchesBegan(const Touch& t) {
    GestureRecognizer::touchesBegan(t);
    start_ = t.rootLocation;
    stop(timer_);
    timer_ = after(minimumPressDuration, this, [this] {
        timer_.reset();
        if (state() == State::Possible) setState(State::Began);
    });
}

void LongPressGestureRecognizer::touchesMoved(const Touch& t) {
    GestureRecognizer::touchesMoved(t);
    if (state() == State::Possible && distance(start_, t.rootLocation) > allowableMovement) {
        stop(timer_);
        fail();
    } else if (state() == State::Began || state() == State::Changed) {
        setState(State::Changed);
    }
}

void LongPressGestureRecognizer::touchesEnded(const Touch& t) {
    GestureRecognizer::touchesEnded(t);
    stop(timer_);
    if (state() == State::Began || state() == State::Changed) setState(State::Ended);
    else fail();
}

void LongPressGestureRecognizer::touchesCancelled(const Touch& t) {
    stop(timer_);
    GestureRecognizer::touchesCancelled(t);
}

void LongPressGestureRecognizer::reset() {
    stop(timer_);
    GestureRecognizer::reset();
}

// Pan ------------------------------------------------------------------------------------------

QPointF PanGestureRecognizer::translation(const View*) const { return last_ - start_; }

void PanGestureRecognizer::setTranslation(QPointF t, const View*) { start_ = last_ - t; }

QPointF PanGestureRecognizer::velocity(const View*) const { return velocity_; }

void PanGestureRecognizer::touchesBegan(const Touch& t) {
    GestureRecognizer::touchesBegan(t);
    start_ = last_ = t.rootLocation;
    velocity_ = {};
    lastTime_ = t.timestamp;
}

void PanGestureRecognizer::touchesMoved(const Touch& t) {
    GestureRecognizer::touchesMoved(t);
    const double dt = (t.timestamp - lastTime_) / 1000.0;
    if (dt > 0) velocity_ = (t.rootLocation - last_) / dt;
    lastTime_ = t.timestamp;
    last_ = t.rootLocation;
    if (state() == State::Possible) {
        if (distance(start_, last_) < hysteresis) return;
        setState(State::Began);
    } else if (state() == State::Began || state() == State::Changed) {
        setState(State::Changed);
    }
}

void PanGestureRecognizer::touchesEnded(const Touch& t) {
    GestureRecognizer::touchesEnded(t);
    last_ = t.rootLocation;
    if (state() == State::Began || state() == State::Changed) setState(State::Ended);
    else fail();
}

void PanGestureRecognizer::touchesCancelled(const Touch& t) { GestureRecognizer::touchesCancelled(t); }

void PanGestureRecognizer::reset() {
    GestureRecognizer::reset();
    velocity_ = {};
}

// Pinch ----------------------------------------------------------------------------------------

QPointF PinchGestureRecognizer::location(const View* in) const {
    return in ? center_ - in->convertPoint(QPointF(), nullptr) : center_;
}

void PinchGestureRecognizer::twoFingers(QPointF a, QPointF b, bool ended) {
    center_ = (a + b) / 2;
    setLastRootLocation(center_);
    const double dist = std::max(1.0, distance(a, b));
    const double now = Clock::nowMs();
    if (ended) {
        if (state() == State::Began || state() == State::Changed) setState(State::Ended);
        reset();
        return;
    }
    if (state() == State::Possible) {
        startDistance_ = dist;
        scale_ = 1;
        lastTime_ = now;
        setState(State::Began);
        return;
    }
    // A pinch whose start was refused (or that failed) stays out until its fingers lift.
    if (state() != State::Began && state() != State::Changed) return;
    const double s = dist / startDistance_;
    if (now > lastTime_) velocity_ = (s - scale_) / ((now - lastTime_) / 1000.0);
    scale_ = s;
    lastTime_ = now;
    setState(State::Changed);
}

void PinchGestureRecognizer::wheel(QPointF rootLocation, double notches) {
    center_ = rootLocation;
    setLastRootLocation(center_);
    const double factor = std::pow(1.1, notches);
    if (state() != State::Began && state() != State::Changed) {
        GestureRecognizer::reset();
        scale_ = factor;
        setState(State::Began);
    } else {
        scale_ *= factor;
        setState(State::Changed);
    }
    stop(idle_);
    idle_ = after(300, this, [this] {
        idle_.reset();
        if (state() == State::Began || state() == State::Changed) setState(State::Ended);
        GestureRecognizer::reset();
    });
}

void PinchGestureRecognizer::reset() {
    GestureRecognizer::reset();
    scale_ = 1;
    velocity_ = 0;
}

// Swipe ----------------------------------------------------------------------------------------

void SwipeGestureRecognizer::touchesBegan(const Touch& t) {
    GestureRecognizer::touchesBegan(t);
    start_ = t.rootLocation;
    startTime_ = t.timestamp;
}

void SwipeGestureRecognizer::touchesEnded(const Touch& t) {
    GestureRecognizer::touchesEnded(t);
    if (state() != State::Possible) return;
    const QPointF d = t.rootLocation - start_;
    const bool horizontal = std::abs(d.x()) >= std::abs(d.y());
    unsigned dir = horizontal ? (d.x() > 0 ? Right : Left) : (d.y() > 0 ? Down : Up);
    const double length = horizontal ? std::abs(d.x()) : std::abs(d.y());
    if ((direction & dir) && length >= minimumDistance && t.timestamp - startTime_ <= maximumDuration)
        setState(State::Ended);
    else
        fail();
}

} // namespace kit
