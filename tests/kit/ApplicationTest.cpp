// The application host: lifecycle order, URL dispatch, quick actions and the appearance.
#include "kit/app/Application.h"
#include "kit/app/OutsideApps.h"
#include "rx/DisposeBag.h"
#include "rx/Observable.h"
#include "sys/NotificationCenter.h"
#include "sys/UserDefaults.h"

#include <QCoreApplication>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

using kit::Application;
using kit::ApplicationState;
using kit::LifecycleEvent;

// Returns the names of the events emitted while `action` runs. The slot holds a reference to the
// local list and has no context object, so it is disconnected before the list is returned. Events
// that come through the event loop are caught only if `action` itself processes them.
QStringList record(Application& app, const std::function<void()>& action) {
    QStringList events;
    const auto connection = QObject::connect(&app, &Application::lifecycleEvent,
                                             [&events](LifecycleEvent e) { events.append(kit::toString(e)); });
    action();
    QObject::disconnect(connection);
    return events;
}

TEST(Application, ColdStartBackgroundAndBackDeliverEventsInOrder) {
    Application app;
    EXPECT_EQ(app.state(), ApplicationState::Inactive);
    QStringList posted;
    // Declared after `posted`, so it is destroyed first, along with the observers' hold on that
    // list.
    rx::DisposeBag bag;
    for (const QString& name : {Application::didBecomeActiveNotification, Application::didEnterBackgroundNotification})
        sys::NotificationCenter::defaultCenter().addObserver(name, [&posted](const sys::Notification& n) { posted.append(n.name); }, bag);

    // The path covers direct and stepped changes. Active to Background passes through
    // willResignActive, and Background to Active passes through willEnterForeground. Background to
    // Inactive stops at willEnterForeground, so the last call adds one event and not two.
    const QStringList events = record(app, [&app] {
        app.finishLaunching();
        app.finishLaunching();  // once only
        app.setState(ApplicationState::Active);
        app.setState(ApplicationState::Active);  // no change, no event
        app.setState(ApplicationState::Background);
        app.setState(ApplicationState::Active);
        app.setState(ApplicationState::Inactive);
        app.setState(ApplicationState::Background);
        app.setState(ApplicationState::Inactive);
    });
    EXPECT_EQ(events, (QStringList{"didFinishLaunching", "didBecomeActive", "willResignActive", "didEnterBackground",
                                   "willEnterForeground", "didBecomeActive", "willResignActive", "didEnterBackground",
                                   "willEnterForeground"}));
    // Two names are observed, so the nine events leave four posts, in the same relative order as
    // the signals.
    EXPECT_EQ(posted, (QStringList{Application::didBecomeActiveNotification, Application::didEnterBackgroundNotification,
                                   Application::didBecomeActiveNotification, Application::didEnterBackgroundNotification}));
    EXPECT_TRUE(app.hasFinishedLaunching());
}

// The settings store writes a turn after a change; an app sent to the background may never see
// that turn, so the change is on disk by then.
TEST(Application, GoingToTheBackgroundPutsTheSettingsOnDisk) {
    Application app;
    app.setState(ApplicationState::Active);
    sys::UserDefaults::standard().set(3, QStringLiteral("PositionAdvert7"));
    // A separately constructed store does not see the value yet, so the change is still held by
    // the standard store. No event loop turn runs between `set` and this check.
    EXPECT_FALSE(sys::UserDefaults().contains(QStringLiteral("PositionAdvert7"))) << "not written before the turn ends";
    // The test processes no events here either, so the write has to happen inside `setState`,
    // before it returns.
    app.setState(ApplicationState::Background);
    EXPECT_EQ(sys::UserDefaults().integer(QStringLiteral("PositionAdvert7")), 3) << "a store reading the file finds it";
}

TEST(Application, AStateChangeFromAHandlerWaitsForTheCurrentRunOfEvents) {
    Application app;
    app.setState(ApplicationState::Active);
    bool bounced = false;
    // This handler is connected before the recorder inside `record`, and Qt calls slots in
    // connection order. If the nested `setState` emitted at once, the recorder would get the later
    // events ahead of willResignActive. `bounced` limits the handler to one request.
    QObject::connect(&app, &Application::lifecycleEvent, [&](LifecycleEvent e) {
        if (e == LifecycleEvent::WillResignActive && !bounced) {
            bounced = true;
            app.setState(ApplicationState::Active);
        }
    });
    const QStringList events = record(app, [&app] { app.setState(ApplicationState::Background); });
    // The first two events finish the move to Background. The last two belong to the Active
    // request made during the first event, so that request is neither lost nor mixed in.
    EXPECT_EQ(events, (QStringList{"willResignActive", "didEnterBackground", "willEnterForeground", "didBecomeActive"}));
    EXPECT_EQ(app.state(), ApplicationState::Active);
}

TEST(Application, StateFollowsTheProcessAndTheWindowExposure) {
    struct Case {
        Qt::ApplicationState qt;
        bool exposed;
        ApplicationState expected;
    };
    // Both inputs must agree before the app counts as in front: an unexposed window gives
    // Background even while Qt reports the process active, and an exposed window does not lift a
    // hidden or suspended process.
    const Case cases[] = {
        {Qt::ApplicationActive, true, ApplicationState::Active},
        {Qt::ApplicationInactive, true, ApplicationState::Inactive},
        {Qt::ApplicationActive, false, ApplicationState::Background},  // minimised or hidden
        {Qt::ApplicationHidden, true, ApplicationState::Background},
        {Qt::ApplicationSuspended, true, ApplicationState::Background},
    };
    for (const Case& c : cases) EXPECT_EQ(Application::derivedState(c.qt, c.exposed), c.expected) << int(c.qt) << c.exposed;
}

TEST(Application, AWatchedWindowStartsTheAppWhenShownAndSendsItToTheBackgroundWhenHidden) {
    Application app;
    QWidget window;
    window.resize(100, 100);
    app.watch(&window);
    // `derivedState` gives Background for an unexposed window, but watching one that was never
    // shown must not send a starting app there.
    EXPECT_EQ(app.state(), ApplicationState::Inactive);  // not on screen yet: still launching
    // Exposure arrives through the event loop, so the events are processed inside the action,
    // while the recorder is still connected.
    const QStringList shown = record(app, [&window] {
        window.show();
        QCoreApplication::processEvents();
    });
    EXPECT_EQ(app.state(), ApplicationState::Active);
    // The step from Inactive to Active is one event. didFinishLaunching is absent because nothing
    // here calls `finishLaunching`.
    EXPECT_EQ(shown, QStringList{"didBecomeActive"});
    const QStringList hidden = record(app, [&window] {
        window.hide();
        QCoreApplication::processEvents();
    });
    EXPECT_EQ(app.state(), ApplicationState::Background);
    // Only the last event is fixed, which leaves open how many steps the window system takes on
    // the way to Background.
    EXPECT_TRUE(hidden.endsWith("didEnterBackground"));
}

TEST(Application, URLsGoToTheRouterTheExternalOpenerOrNowhere) {
    Application app;
    QList<QUrl> routed;
    bool routerTakes = true;
    EXPECT_FALSE(app.openURL(QUrl("bv://trade/add")));  // no router installed yet
    // The handler reads `routerTakes` by reference, so changing the variable later changes its
    // answer without installing it again.
    app.setRouteHandler([&](const QUrl& url) {
        routed.append(url);
        return routerTakes;
    });
    struct Case {
        const char* url;
        bool taken;
        int routedCount;
        int recordedCount;
    };
    // The two counts are running totals after each row, so the rows depend on their order. The
    // second row brings the routed total to 2, and the first https row leaves it there while the
    // recorded total goes from 0 to 1. A refused URL leaves both as they were. QUrl lowercases the
    // scheme, so `BV` reaches the router like `bv`.
    const Case cases[] = {
        {"bv://trade/add?a=1", true, 1, 0},
        {"BV://account/my/monitoring", true, 2, 0},
        {"https://example.com/terms", true, 2, 1},
        {"http://example.com/", true, 2, 2},
        {"https:///no-host", false, 2, 2},
        {"mailto:someone@example.com", false, 2, 2},
        {"file:///etc/passwd", false, 2, 2},
        {"javascript:alert(1)", false, 2, 2},
        {"", false, 2, 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(app.openURL(QUrl(c.url)), c.taken) << c.url;
        EXPECT_EQ(routed.size(), c.routedCount) << c.url;
        EXPECT_EQ(app.recordedExternalURLs().size(), c.recordedCount) << c.url;
    }
    EXPECT_EQ(routed.first(), QUrl("bv://trade/add?a=1"));
    EXPECT_EQ(app.recordedExternalURLs().first(), QUrl("https://example.com/terms"));

    routerTakes = false;
    EXPECT_FALSE(app.openURL(QUrl("bv://nowhere/page")));  // the router's answer is the result

    QList<QUrl> external;
    app.setExternalOpener([&external](const QUrl& url) { external.append(url); return true; });
    EXPECT_TRUE(app.openURL(QUrl("https://example.com/a")));
    EXPECT_EQ(external.size(), 1);
    // Still the 2 from the table: once an opener is installed, a web URL goes to it and is not
    // recorded.
    EXPECT_EQ(app.recordedExternalURLs().size(), 2);
}

TEST(Application, QuickActionsBadgeAndIdleTimer) {
    Application app;
    const kit::ShortcutItem bell{"bell", "Monitoring", "bell", {{"k", 1}}};
    app.setShortcutItems({bell, {"search", "Search", "magnifyingglass", {}}});
    EXPECT_EQ(app.shortcutItems().size(), 2);
    // Listing the quick actions does not make one of them the action the app was launched with;
    // that is set separately.
    EXPECT_FALSE(app.launchShortcutItem());
    app.setLaunchShortcutItem(bell);
    EXPECT_EQ(app.launchShortcutItem(), bell);
    QList<kit::ShortcutItem> performed;
    QObject::connect(&app, &Application::shortcutItemPerformed, [&performed](const kit::ShortcutItem& i) { performed.append(i); });
    app.performShortcutItem(bell);
    // The signal is emitted within `performShortcutItem`, so no event processing is needed before
    // the check.
    EXPECT_EQ(performed, QList<kit::ShortcutItem>{bell});

    app.setBadgeNumber(3);
    // A negative badge number is stored as 0: after 3 and then -2 the result is 0, neither the old
    // value nor the one passed.
    app.setBadgeNumber(-2);
    EXPECT_EQ(app.badgeNumber(), 0);
    app.setIdleTimerDisabled(true);
    EXPECT_TRUE(app.isIdleTimerDisabled());
}

TEST(Application, WithoutADesktopTheAppearanceComesFromTheFallbackAndReportsChanges) {
    Application app;
    EXPECT_EQ(app.systemAppearance(), kit::Appearance::Unspecified);  // offscreen tells nothing
    QList<kit::Appearance> changes;
    QObject::connect(&app, &Application::appearanceChanged, [&changes](kit::Appearance a) { changes.append(a); });
    app.setFallbackAppearance(kit::Appearance::Dark);  // the starting point, not a change
    app.setFallbackAppearance(kit::Appearance::Dark);
    app.setFallbackAppearance(kit::Appearance::Light);
    // Reading the appearance again finds Light a second time and reports nothing. Of the four
    // calls, only the step from Dark to Light is a change, hence one entry.
    app.refreshAppearance();
    EXPECT_EQ(app.systemAppearance(), kit::Appearance::Light);
    EXPECT_EQ(changes, QList<kit::Appearance>{kit::Appearance::Light});
}

} // namespace

TEST(Application, OtherAppsOpenByTheirSchemeOnlyWhereInstalled) {
    Application app;
    // Done before the slot is connected, so this didBecomeActive stays out of `events`, and the
    // later trip starts from Active.
    app.setState(ApplicationState::Active);
    QStringList events;
    QObject::connect(&app, &Application::lifecycleEvent, &app, [&](LifecycleEvent e) { events.append(toString(e)); });

    EXPECT_FALSE(app.canOpenURL(QUrl("coinpocket://pay?address=T1")));
    EXPECT_FALSE(app.openURL(QUrl("coinpocket://pay?address=T1")));
    // Registered in mixed case, asked for in lower case and opened in upper case below: the scheme
    // matches whatever its case.
    kit::OutsideApps::setInstalled("CoinPocket", true);
    // Marking a reserved scheme as installed must not open a way to it; `file` and `javascript`
    // are still refused below.
    for (const char* reserved : {"file", "javascript", "data", "https"}) kit::OutsideApps::setInstalled(reserved, true);
    EXPECT_TRUE(app.canOpenURL(QUrl("coinpocket://pay?address=T1")));
    EXPECT_FALSE(app.openURL(QUrl("file:///etc/passwd")));
    EXPECT_FALSE(app.openURL(QUrl("javascript:alert(1)")));

    EXPECT_TRUE(app.openURL(QUrl("COINPOCKET://pay?address=T1")));
    // One entry only: the refused attempts, including the one made before the app was installed,
    // left no trace. URLs handed to other apps are also kept apart from the recorded web URLs.
    EXPECT_EQ(kit::OutsideApps::openedURLs(), QList<QUrl>{QUrl("COINPOCKET://pay?address=T1")});
    EXPECT_TRUE(app.recordedExternalURLs().isEmpty());
    EXPECT_TRUE(events.isEmpty());  // the trip away starts after the caller has returned
    // One round of event processing carries the whole trip, out and back, so the app ends up
    // Active again.
    QCoreApplication::processEvents();
    EXPECT_EQ(events, (QStringList{"willResignActive", "didEnterBackground", "willEnterForeground", "didBecomeActive"}));
    EXPECT_EQ(app.state(), ApplicationState::Active);

    kit::OutsideApps::setInstalled("coinpocket", false);
    EXPECT_FALSE(app.openURL(QUrl("coinpocket://pay")));
}
