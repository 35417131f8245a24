#pragma once

#include "kit/anim/Clock.h"
#include "rx/MainScheduler.h"
#include "rx/TestScheduler.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>

namespace bvtest {

// A virtual clock for screens that also talk to a live server or run on the event loop. Work with a
// delay waits for virtual time; work without one runs as on the main thread's clock: schedule() at
// once, scheduleAfter(0) when the event loop gets to it. Work that falls due while the clock runs an
// action follows that action, in order.
class PacedClock final : public rx::Scheduler, public std::enable_shared_from_this<PacedClock> {
public:
    rx::TimePoint now() const override { return m_time->now(); }
    rx::TimePoint monotonicNow() const override { return m_time->monotonicNow(); }
    rx::Disposable schedule(std::function<void()> action) override { return add(rx::Duration(0), std::move(action), true); }
    rx::Disposable scheduleAfter(rx::Duration due, std::function<void()> action) override {
        return add(due, std::move(action), false);
    }
    // Runs what falls due up to `delta` later, moving the clock to each action's time as it runs.
    void advanceBy(rx::Duration delta) { m_time->advanceBy(delta); }
    int pendingCount() const { return m_time->pendingCount(); }

private:
    rx::Disposable add(rx::Duration due, std::function<void()> action, bool inline_) {
        const bool followsTheRunningAction = m_running.load() > 0 && rx::MainScheduler::isMainThread();
        rx::Disposable queued = m_time->scheduleAfter(due, [this, action = std::move(action)] {
            ++m_running;
            struct Ran {
                std::atomic<int>& running;
                ~Ran() { --running; }
            } ran{m_running};
            action();
        });
        if (due <= rx::Duration(0) && !followsTheRunningAction) {
            auto run = [weak = weak_from_this()] {
                if (auto self = weak.lock()) self->m_time->flush();
            };
            if (inline_) rx::MainScheduler::instance()->schedule(std::move(run));
            else rx::MainScheduler::instance()->scheduleAfter(rx::Duration(0), std::move(run));
        }
        return queued;
    }

    std::shared_ptr<rx::TestScheduler> m_time = rx::TestScheduler::make();
    std::atomic<int> m_running{0};
};

// The UI kit's clock (animations, gestures, the keyboard, the HUD) in virtual time while it lives,
// and the clock of whatever else the test hands it (the request manager's time-outs and back-offs, a
// screen's timers). While the event loop runs (bvtest::waitUntil), the clock keeps up with real time,
// so that what a test waits for happens as on the real clock; settle() moves it on at once, so that a
// picture is taken after every animation ended and a check that nothing more happens runs after every
// timer that could make it happen, however slow the machine is.
class PacedTime {
public:
    PacedTime() {
        m_real.start();
        m_pace.setInterval(5);
        QObject::connect(&m_pace, &QTimer::timeout, [this] { keepUp(); });
        m_pace.start();
    }
    PacedTime(const PacedTime&) = delete;
    PacedTime& operator=(const PacedTime&) = delete;

    // Moves the clock exactly `ms` on in steps of a frame, running the event loop between them as a
    // real run would. Real time does not count meanwhile, nor the real time the test spent outside
    // the event loop since it last ran: on a slow machine an animation checked halfway after a tap
    // is halfway.
    void settle(int ms = 1000) {
        ++m_settling;
        const int step = std::max(16, ms / 500);
        for (int done = 0; done < ms; done += step) {
            clock->advanceBy(std::chrono::milliseconds(std::min(step, ms - done)));
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            // As the app's loop does, and processEvents() alone does not for an object whose
            // deleteLater() ran in the advance above, outside any event.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        --m_settling;
        m_real.restart();
    }

    // While a scripted finger is down, the clock moves only by settle(): the real time a slow machine
    // takes between two events of the gesture would otherwise reach it, and a press followed half a
    // second later by its first move is a press-and-hold.
    class Finger {
    public:
        explicit Finger(PacedTime& time) : m_time(time) {
            m_time.keepUp();
            ++m_time.m_fingers;
        }
        ~Finger() { --m_time.m_fingers; }
        Finger(const Finger&) = delete;
        Finger& operator=(const Finger&) = delete;

    private:
        PacedTime& m_time;
    };

    std::shared_ptr<PacedClock> clock = std::make_shared<PacedClock>();

private:
    void keepUp() {
        const qint64 real = m_real.restart();
        if (m_fingers == 0 && m_settling == 0) clock->advanceBy(std::chrono::milliseconds(real));
    }

    int m_fingers = 0;
    int m_settling = 0;

    kit::Clock::Mock m_mock{clock};
    QElapsedTimer m_real;
    QTimer m_pace;
};

} // namespace bvtest
