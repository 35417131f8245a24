#pragma once
// A phone (or given) window fed by the broker simulator on the paced clock: the app's requests go
// to a simulator of its own, the demo user signed in when asked, a navigation controller at the
// window's root. Going, it closes any alert and the window, forgets the route handlers and puts the
// request manager's clock, the addresses and the token back.
#include "base/alert/BVAlertView.h"
#include "foundation/routing/BVURLNavigator.h"
#include "kit/controller/NavigationController.h"
#include "kit/controller/ViewController.h"
#include "kit/controller/Window.h"
#include "network/BVApiManager.h"
#include "network/BVBaseURLManager.h"
#include "support/PacedTime.h"
#include "support/RunningSimulator.h"
#include "support/StoredToken.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <memory>

namespace bvtest {

struct SimulatorWindow {
    PacedTime time;
    std::unique_ptr<SimServer> server = startSimulator();
    std::unique_ptr<kit::Window> window;
    kit::NavigationController* navigation = nullptr;

    explicit SimulatorWindow(const kit::DeviceProfile& profile = kit::DeviceProfile::phone(), const QString& language = QStringLiteral("en"))
        : window(std::make_unique<kit::Window>(profile)) {
        window->setLanguage(language);
        BVBaseURLManager::shared().setBaseURLs({server->baseUrl().toString()});
        BVApiManager::shared().setScheduler(time.clock);
    }
    ~SimulatorWindow() {
        BVAlertView::hideAlert();
        window.reset();
        BVURLNavigator::shared().reset();
        BVApiManager::shared().setScheduler(nullptr);
        BVBaseURLManager::shared().setBaseURLs({});
        storeToken(QVariant());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    SimulatorWindow(const SimulatorWindow&) = delete;
    SimulatorWindow& operator=(const SimulatorWindow&) = delete;

    // The demo user signed in: its token stored where the app reads it.
    void signIn() {
        const auto token = server->state().login(QStringLiteral("demo@brisvale.example"), QString(), QStringLiteral("Demo1234!"));
        storeToken(token.value_or(QString()));
    }
    // `root` in a navigation controller at the window's root, the window shown.
    kit::NavigationController* show(kit::ViewController* root = new kit::ViewController) {
        navigation = new kit::NavigationController(root);
        window->setRootViewController(navigation);
        window->makeKeyAndVisible();
        return navigation;
    }
    QPointF centre(kit::View* view) {
        window->layoutIfNeeded();
        return view->convertRect(view->bounds(), nullptr).center();
    }
    void tapOn(kit::View* view) { tap(window.get(), centre(view)); }
    // A finger held on the middle of `view` for 0.7 s of the paced clock, then lifted (a long press).
    void longPressOn(kit::View* view) {
        const QPointF pressed = centre(view);
        mouse(window.get(), QEvent::MouseButtonPress, pressed);
        time.settle(700);
        mouse(window.get(), QEvent::MouseButtonRelease, pressed);
    }
    // A finger dragged sideways by `dx` (negative: leftward) from `from`, a frame per step and slowly
    // enough to be no fling, held still for four frames before it lifts. The gesture's time is its
    // frames only, however slow the machine.
    void dragSideways(QPointF from, double dx) {
        const PacedTime::Finger finger(time);
        mouse(window.get(), QEvent::MouseButtonPress, from);
        for (int i = 1; i <= 12; ++i) {
            time.settle(16);
            mouse(window.get(), QEvent::MouseMove, from + QPointF(dx * i / 12, 0));
        }
        for (int i = 0; i < 4; ++i) {
            time.settle(16);
            mouse(window.get(), QEvent::MouseMove, from + QPointF(dx, 0));
        }
        mouse(window.get(), QEvent::MouseButtonRelease, from + QPointF(dx, 0));
    }
};

} // namespace bvtest
