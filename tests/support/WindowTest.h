#pragma once

#include "kit/anim/Clock.h"
#include "kit/control/Button.h"
#include "kit/controller/NavigationController.h"
#include "kit/controller/ViewController.h"
#include "kit/controller/Window.h"
#include "rx/TestScheduler.h"
#include "support/TestSupport.h"
#include "support/Taps.h"
#include "sys/Localization.h"

#include <QCoreApplication>
#include <gtest/gtest.h>
#include <memory>

namespace bvtest {

// The button in `screen`'s view whose title is the interface language's text of `source`; null
// when there is none.
inline kit::Button* buttonTitled(kit::ViewController* screen, const char* source) {
    const QString title = sys::localized(QString::fromUtf8(source));
    for (kit::Button* button : screen->view()->findChildren<kit::Button*>())
        if (button->title() == title) return button;
    return nullptr;
}

// `screen` pushed without animation on a navigation stack over a plain root, as the window's root;
// the stack.
inline kit::NavigationController* pushOnAPlainRoot(kit::Window* window, kit::ViewController* screen) {
    auto* nav = new kit::NavigationController(new kit::ViewController);
    window->setRootViewController(nav);
    nav->pushViewController(screen, false);
    return nav;
}

// A window whose animations and timers run in virtual time. run() moves the clock and lays the
// window out; tap() taps a view's centre and lets the result settle; after each test the window
// goes, with whatever it left to delete later.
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
    void tap(kit::View* v) {
        ASSERT_TRUE(v);
        bvtest::tapOn(window.get(), v);
        run();
    }
};

// A window test of a row placed on a plain screen (a form row, a picker row): place() puts it at
// the width of a phone's form.
class RowWindowTest : public WindowTest {
protected:
    kit::ViewController* root = new kit::ViewController;

    void SetUp() override {
        window->setRootViewController(root);
        window->makeKeyAndVisible();
        run();
    }
    template <class Row>
    Row* place(Row* row) {
        root->view()->addSubview(row);
        row->setFrame({16, 200, 343, 48});
        run();
        return row;
    }
};

} // namespace bvtest
