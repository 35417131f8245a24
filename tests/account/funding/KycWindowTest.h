#pragma once
// A window holding a navigation stack for the identity verification screens, with the cameras fed
// by pictures and time virtual.
#include "kit/controller/NavigationController.h"
#include "support/TestSupport.h"
#include "support/WindowTest.h"
#include "support/Taps.h"

#include <QCoreApplication>

namespace bvtest {

class KycWindowTest : public WindowTest {
protected:
    kit::ViewController* root = new kit::ViewController;
    kit::NavigationController* navigation = nullptr;

    void SetUp() override {
        navigation = new kit::NavigationController(root);
        window->setRootViewController(navigation);
        window->makeKeyAndVisible();
        run();
    }
    // Frames come one every 1/15 s; what they hand to the main thread is handled after each.
    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            run(67);
            QCoreApplication::processEvents();
        }
    }
    void tap(kit::View* v) {
        ASSERT_TRUE(v);
        bvtest::tapOn(window.get(), v);
        run();
    }
    kit::ViewController* top() const { return navigation->topViewController(); }
};

} // namespace bvtest
