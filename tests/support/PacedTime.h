#pragma once

#include "kit/anim/Clock.h"
#include "rx/TestScheduler.h"
#include "support/TestSupport.h"

#include <QElapsedTimer>
#include <chrono>
#include <memory>

namespace bvtest {

// Virtual time for a test that also waits for a live server. It is the UI kit's clock (animations,
// gestures, the keyboard, the HUD) while it lives, and the clock of whatever else the test hands it (the
// request manager's time-outs and back-offs, a screen's timers). bvtest::waitUntil moves it on by the
// real time each of its rounds took, so that what a test waits for happens as on the real clock; settle()
// moves it at once, so that a picture is taken after the animations ended and a check that nothing
// more happens runs after every timer that could make it happen, however slow the machine is.
class PacedTime {
public:
    PacedTime() {
        m_elapsed.start();
        setWaitStep([this] { clock->advanceBy(std::chrono::milliseconds(m_elapsed.restart())); });
    }
    ~PacedTime() { setWaitStep({}); }
    PacedTime(const PacedTime&) = delete;
    PacedTime& operator=(const PacedTime&) = delete;

    void settle(int ms = 1000) { clock->advanceBy(std::chrono::milliseconds(ms)); }

    std::shared_ptr<rx::TestScheduler> clock = rx::TestScheduler::make();

private:
    kit::Clock::Mock m_mock{clock};
    QElapsedTimer m_elapsed;
};

} // namespace bvtest
