#include "chart/view/ChartScrollController.h"

#include "chart/view/ChartView.h"
#include "kit/anim/Clock.h"
#include "kit/gesture/Gestures.h"

#include <cmath>

ChartScrollController::ChartScrollController(ChartView& view) : m_view(view), m_pan(new kit::PanGestureRecognizer) {
    m_pan->addAction([this](kit::GestureRecognizer*) { handlePan(); });
    m_pan->shouldBegin = [this](kit::GestureRecognizer*) {
        m_view.panGestureWillBegin();
        return true;
    };
    m_view.addGestureRecognizer(m_pan);
}

ChartScrollController::~ChartScrollController() { m_ticker.dispose(); }

double ChartScrollController::minX() const { return -m_view.contentInset().left(); }
double ChartScrollController::maxX() const { return std::max(minX(), m_view.endContentOffset().x()); }
double ChartScrollController::clampedX(double x) const { return std::clamp(x, minX(), maxX()); }

void ChartScrollController::handlePan() {
    using State = kit::GestureRecognizer::State;
    switch (m_pan->state()) {
    case State::Began:
        stop();
        m_dragging = true;
        m_lastTranslation = 0;
        [[fallthrough]];
    case State::Changed: {
        const double t = m_pan->translation().x();
        dragBy(t - m_lastTranslation);
        m_lastTranslation = t;
        break;
    }
    case State::Ended:
        m_dragging = false;
        startDeceleration(-m_pan->velocity().x() / 1000.0);
        break;
    case State::Cancelled:
        m_dragging = false;
        startDeceleration(0); // back inside the content when pulled past an end
        break;
    default: break;
    }
}

void ChartScrollController::dragBy(double dx) {
    // Beyond an end the content follows the finger at half the distance.
    const double x0 = m_view.contentOffset().x();
    double x = x0 - dx;
    if (x < minX() || x > maxX()) x = x0 - dx * 0.5;
    m_view.setContentOffset({x, m_view.contentOffset().y()});
}

void ChartScrollController::wheel(QPointF angleDelta) {
    stop();
    const double delta = angleDelta.x() != 0 ? angleDelta.x() : angleDelta.y();
    if (delta == 0) return;
    m_view.panGestureWillBegin();
    m_view.setContentOffset({clampedX(m_view.contentOffset().x() - delta / 2), m_view.contentOffset().y()});
}

void ChartScrollController::startDeceleration(double velocity) {
    m_ticker.dispose();
    m_velocity = velocity;
    m_decelerating = true;
    m_scheduler = kit::Clock::scheduler();
    m_ticker = m_scheduler->schedulePeriodic(rx::Duration(frameMs), [this] { tick(); });
}

void ChartScrollController::animateTo(QPointF offset) {
    stop();
    m_scheduler = kit::Clock::scheduler();
    m_animFrom = m_view.contentOffset();
    m_animTo = offset;
    m_animStart = m_scheduler->monotonicNow();
    m_ticker = m_scheduler->schedulePeriodic(rx::Duration(frameMs), [this] { tick(); });
}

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
        const double t = std::min(1.0, double((m_scheduler->monotonicNow() - m_animStart).count()) / durationMs);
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
        const double next = std::abs(target - x) < 0.5 ? target : x + (target - x) * 0.3;
        m_view.setContentOffset({next, m_view.contentOffset().y()});
        if (next == target) stop();
        return;
    }
    m_velocity *= 0.95; // per frame
    if (std::abs(m_velocity) < 0.02) return stop();
    const double next = x + m_velocity * frameMs;
    m_view.setContentOffset({std::clamp(next, minX() - 40, maxX() + 40), m_view.contentOffset().y()});
}
