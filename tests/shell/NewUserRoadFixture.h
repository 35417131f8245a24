#pragma once

#include "foundation/device/BVClock.h"
#include "kit/controller/ViewController.h"
#include "kit/controller/Window.h"
#include "support/PacedTime.h"
#include "support/SentRequests.h"
#include "support/TestSupport.h"

#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QPointF>
#include <QString>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

class BVAccountViewController;
class BVTabBarViewController;
class BVUnderReviewViewController;
class SimServer;
namespace kit {
class Label;
class NavigationController;
class TextField;
class View;
} // namespace kit

// The app as it starts from a fresh data folder against the simulated broker, in a phone window,
// and what a finger and the keys do in it. The road is walked in NewUserRoadEndToEndTest.cpp; a
// step heavy to compile is a member of its own in a file of its own (the identity check, the trade,
// the withdrawal).
class NewUserRoad : public testing::Test {
protected:
    bvtest::PacedTime time;
    std::unique_ptr<SimServer> server;
    std::unique_ptr<BVClock::Mock> appClock;  // the app's clock reads the broker's, which the road moves a day on
    std::unique_ptr<kit::Window> window;
    bvtest::SentRequests sent;
    BVTabBarViewController* tabs = nullptr;
    QNetworkAccessManager manager;
    // Opened on the selected tab as the command line's --open does, before the start-up popups close.
    QString routeAtLaunch;
    // A route a tapped notification or a universal link left for the tab shell before it existed.
    QString linkAtLaunch;

    void SetUp() override;
    void TearDown() override;
    // Popups that lie over the shell are closed as a user does: notices and offers by their close
    // buttons, changed terms by agreeing (a tap on the dimmed backdrop first, which must not close
    // them), an alert card as its backdrop's tap would. A version offer is a fault: the app is current.
    void closeAlerts();
    kit::NavigationController* tab(int index) const;
    // The screen on top of what the window shows now: the presented one over the selected tab, if any.
    kit::ViewController* top() const;
    template <class Screen>
    Screen* waitForTop(int timeoutMs = 15000) {
        Screen* found = nullptr;
        EXPECT_TRUE(bvtest::waitUntil([&] { return (found = dynamic_cast<Screen*>(top())) != nullptr; }, timeoutMs))
            << "a " << typeid(Screen).name() << " came on top";
        time.settle(700);
        window->layoutIfNeeded();
        return found;
    }
    // The blocking overlay lies under `point`.
    bool overlayAt(QPointF point) const;
    // A finger on the middle of `v`, once no blocking overlay of a request under way lies there.
    void tapOn(kit::View* v);
    // Types as a user does: a tap on the field, the keys, the keyboard put away.
    void type(kit::TextField* field, const QString& text);
    QString codeFor(const QString& account) const;
    int control(const QString& path, const QJsonObject& body);
    // A label of the screen with `text`, on screen between the bars.
    kit::Label* visibleLabel(const QString& text) const;
    // A slow drag up the middle of the window, as a thumb scrolls a page on.
    void scrollUp();
    // A tap on the row or button that reads `source` in the interface language, scrolled to.
    void tapText(const char* source);
    // The back button of the screen on top.
    void tapBack();
    BVAccountViewController* meTab();
    void openMeTab();

    // Steps of the road in files of their own.
    void verifyIdentity(const std::optional<QString>& userId, BVUnderReviewViewController*& review);
    void tradeOnTheDemoAccount();
    void withdrawOnce(const QString& userId, const QString& address, const QString& password, const QString& depositOrder);
};
