#pragma once

#include "kit/anim/Clock.h"
#include "kit/window/Window.h"
#include "rx/TestScheduler.h"

#include <QCoreApplication>
#include <gtest/gtest.h>
#include <memory>

namespace bvtest {

// A window whose animations and timers run in virtual time. run() moves the clock and lays the
// window out; after each test the window goes, with whatever it left to delete later.
class WindowTest : public ::testing::Test {
protected:
    std::shared_ptr<rx::TestScheduler> clock = rx::TestScheduler::make();
    kit::Clock::Mock mock{clock};
    std::unique_ptr<kit::Window> window = std::make_unique<kit::Window>(); // 375 × 812, bottom inset 34

    void TearDown() override {
        window.reset();
        flushDeletes();
    }
    static void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    void run(int ms = 1000) {
        clock->advanceBy(std::chrono::milliseconds(ms));
        window->layoutIfNeeded();
    }
};

} // namespace bvtest
