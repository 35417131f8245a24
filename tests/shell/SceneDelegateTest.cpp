// The scene on the application host: launch hand-over, activation, privacy cover, appearance,
// quick actions and the tracking prompt.
#include "account/keys/BVAccountUserDefaultsKeys.h"
#include "base/keys/BVBaseUserDefaultsKeys.h"
#include "foundation/routing/BVURLNavigator.h"
#include "foundation/keys/BVUserDefaults.h"
#include "foundation/stores/BVPendingLinksStore.h"
#include "kit/app/Application.h"
#include "kit/theme/Theme.h"
#include "kit/controller/Window.h"
#include "network/BVConsole.h"
#include "rx/TestScheduler.h"
#include "shell/routing/BVRouteOpener.h"
#include "shell/routing/BVShortcutItems.h"
#include "shell/services/BVAppDelegate.h"
#include "shell/services/BVSceneDelegate.h"
#include "sys/BVServiceLog.h"
#include "shell/ui/BVPrivacyCoverView.h"
#include "kit/scroll/ScrollView.h"
#include "kit/text/Label.h"
#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "sys/Localization.h"
#include "sys/NotificationCenter.h"
#include "shell/keys/BVShellNotificationNames.h"

#include <gtest/gtest.h>

namespace {

using kit::ApplicationState;

// Drives a real scene delegate through changes of the application's state. The clock, the tracking
// prompt, the selected tab and the router's handlers are replaced by recorders, so a test moves
// time by hand and counts what happened.
class SceneDelegateTest : public testing::Test {
protected:
    // Only three patterns are handled, so any other route counts as unregistered here; the launch
    // test relies on that. The service log, the waiting route and the theme are shared by the
    // process and are set back before each test.
    void SetUp() override {
        appNavigator().reset();
        for (const char* pattern : {"bv://trade/add", "bv://account/my/monitoring", "bv://position/order/detail"})
            appNavigator().handle(pattern, [this](const QUrl& url, const QVariantMap&, QObject* context) {
                // The address and its context are appended together, so equal indexes in the two
                // lists belong to the same opening.
                opened.append(url.toString());
                contexts.append(context);
                return true;
            });
        BVRouteOpener::setSelectionProvider([this] { return selection; });
        // Links the application's openURL to the router, which the test of application URLs uses
        // without connecting a scene.
        BVAppDelegate::installRouteHandler(application);
        BVPendingLinksStore::shared().openPushRoute.clear();
        BVConsole::setSink([this](const QString& line) { log.append(line); });
        BVServiceLog::clear();
        kit::Theme::setIndex(0);
    }
    // The sink, the provider and the three handlers all capture this fixture, so none of them may
    // outlive it.
    void TearDown() override {
        BVConsole::setSink({});
        BVRouteOpener::setSelectionProvider({});
        appNavigator().reset();
        kit::Theme::setIndex(0);
    }
    void splashDidFinish() { sys::NotificationCenter::defaultCenter().post(BVNotificationName::splashDidFinish); }
    // Counts the covers anywhere below the window, so one left behind shows up as a 2 even when
    // the scene knows of a single cover.
    int covers() const { return int(window.findChildren<BVPrivacyCoverView*>().size()); }

    // The order of these members matters. C++ builds them from top to bottom and destroys them in
    // reverse, so the application, the scheduler and the counters exist before the scene that uses
    // them and go after it.
    kit::Application application;
    kit::Window window;
    std::shared_ptr<rx::TestScheduler> scheduler = rx::TestScheduler::make();
    int prompts = 0;
    // What the replaced prompt replies. With 3 the asking ends after one prompt; with 0 it is
    // tried again.
    int answer = 3;
    // The scene gets the test scheduler, a check that reads the application's present state, a
    // function returning 0, and a prompt that counts itself and answers before it returns.
    BVSceneDelegate scene{application, {scheduler, [this] { return application.state() == kit::ApplicationState::Active; },
                                         [] { return 0; }, [this](std::function<void(int)> done) {
                                             ++prompts;
                                             done(answer);
                                         }}};
    QObject navigation;
    BVRouteOpener::Selection selection{true, &navigation};
    QStringList opened;
    QList<QObject*> contexts;
    QStringList log;
};

TEST_F(SceneDelegateTest, TrackingIsAskedOnceWhenTheAppBecomesActiveDuringTheSplash) {
    scene.connectScene(&window, {});
    application.setState(ApplicationState::Active);  // during the splash: not yet
    // Time passing on an active application is not enough: the end of the splash is still missing,
    // so nothing is asked.
    scheduler->advanceBy(std::chrono::seconds(2));
    EXPECT_EQ(prompts, 0);

    splashDidFinish();
    application.setState(ApplicationState::Background);
    application.setState(ApplicationState::Active);  // activation while the prompt is on its way
    // The end of the splash is reported a second time, after another activation. All of these
    // could start a request, and together they must lead to one prompt.
    splashDidFinish();
    scheduler->advanceBy(std::chrono::seconds(5));
    EXPECT_EQ(prompts, 1);
    EXPECT_TRUE(scene.tracking().hasRequested());
}

TEST_F(SceneDelegateTest, ASplashFinishedInTheBackgroundAsksOnceOnTheNextActivation) {
    answer = 0;  // the prompt never shows: retried twice, each retry once
    scene.connectScene(&window, {});
    application.setState(ApplicationState::Background);
    splashDidFinish();
    // In the background the request is held back however much time passes, and the tracker
    // remembers that it waits for an activation.
    scheduler->advanceBy(std::chrono::seconds(2));
    EXPECT_EQ(prompts, 0);
    EXPECT_TRUE(scene.tracking().isWaitingForActivation());

    // Two activations with a break between them, closer together than the prompt's delay, must
    // still share one request.
    application.setState(ApplicationState::Active);
    application.setState(ApplicationState::Inactive);
    application.setState(ApplicationState::Active);
    // Half a second of test time is enough for the first prompt but not yet for a retry.
    scheduler->advanceBy(std::chrono::milliseconds(500));
    EXPECT_EQ(prompts, 1);
    scheduler->advanceBy(std::chrono::seconds(10));
    // The first prompt plus two retries. The count then stays at 3 through another activation and
    // another end of the splash, so the retries do not start over.
    EXPECT_EQ(prompts, 3);
    application.setState(ApplicationState::Background);
    application.setState(ApplicationState::Active);
    splashDidFinish();
    scheduler->advanceBy(std::chrono::seconds(10));
    EXPECT_EQ(prompts, 3);
}

TEST_F(SceneDelegateTest, TheCoverHidesTheContentOnlyInTheBackground) {
    scene.connectScene(&window, {});
    application.setState(ApplicationState::Active);
    application.setState(ApplicationState::Inactive);
    EXPECT_EQ(covers(), 0) << "resigning active leaves the content visible";
    application.setState(ApplicationState::Background);
    ASSERT_EQ(covers(), 1);
    EXPECT_EQ(window.subviews().back(), scene.privacyCover()) << "on top of everything";
    EXPECT_EQ(scene.privacyCover()->frame(), window.bounds());
    // Lays the cover out before its label is looked up and read.
    window.layoutIfNeeded();
    const auto* line = scene.privacyCover()->findChild<kit::Label*>();
    ASSERT_TRUE(line);
    EXPECT_EQ(line->text(), sys::localized(QStringLiteral("Brisvale全方位保障您的信息安全")));
    EXPECT_EQ(line->font().family(), appFont(scaledToWidth(12)).family()) << "the line is in the app's font";
    EXPECT_DOUBLE_EQ(line->font().pointSizeF(), appFont(scaledToWidth(12)).pointSizeF());
    application.setState(ApplicationState::Active);
    // Becoming active drops the cover, and the scene then returns null for it, so the pointer has
    // to be read anew after a change of state.
    EXPECT_EQ(scene.privacyCover(), nullptr);
    // Goes to the background twice with no activation between, the path on which a second cover
    // could be added over the first.
    application.setState(ApplicationState::Background);
    application.setState(ApplicationState::Inactive);
    application.setState(ApplicationState::Background);
    EXPECT_EQ(covers(), 1) << "covers never stack";
}

TEST_F(SceneDelegateTest, ActivationClearsTheBadgesAndRefreshesTheNetwork) {
    scene.connectScene(&window, {});
    application.setBadgeNumber(4);
    application.setState(ApplicationState::Active);
    EXPECT_EQ(application.badgeNumber(), 0);
    // The calls are flattened to "service.name" and searched by name, so neither their order nor
    // further calls matter to the test.
    QStringList calls;
    for (const auto& call : BVServiceLog::calls()) calls.append(call.service + "." + call.name);
    EXPECT_TRUE(calls.contains("facebook.activateApp")) << calls.join(", ").toStdString();
    EXPECT_TRUE(calls.contains("push.resetBadge"));
    EXPECT_TRUE(log.contains("更新了网络状态"));
}

TEST_F(SceneDelegateTest, TheThemeFollowsTheSystemOnlyWhenTheUserChoseSo) {
    using Indicators = kit::ScrollView::IndicatorStyle;
    struct Case {
        bool follow;
        kit::Appearance appearance;
        int theme;
        Indicators indicators;  // from the default style: only a switch of the theme sets them
        const char* line;
    };
    // Light gives theme 1 and dark gives 0. The dark case starts at 0 and ends there, so its white
    // indicators and its console line are what prove that it was handled. An unspecified look and
    // a fixed theme leave everything as it was and just write their line.
    const Case cases[] = {
        {true, kit::Appearance::Light, 1, Indicators::Black, "→ 系统切到了浅色模式"},
        {true, kit::Appearance::Dark, 0, Indicators::White, "→ 系统切到了深色模式"},
        {true, kit::Appearance::Unspecified, 0, Indicators::Default, "→ 跟随上层（可能是系统设置）"},
        {false, kit::Appearance::Light, 0, Indicators::Default, "当前为固定主题模式，不响应系统主题变化"},
    };
    for (const Case& c : cases) {
        // Start from another look, with the theme fixed, so that each case is a change.
        BVUserDefaults::set(false, BVUserDefaultsKey::followSystem);
        // Starts from the opposite look, because setting the look it already has would be no
        // change. Following is off at this point, so this step cannot itself switch the theme.
        application.setFallbackAppearance(c.appearance == kit::Appearance::Light ? kit::Appearance::Dark : kit::Appearance::Light);
        kit::Theme::setIndex(0);
        BVUserDefaults::set(0, BVUserDefaultsKey::userInterfaceKey);
        // The case's own choice is stored after the preparation and just before the change under
        // test.
        BVUserDefaults::set(c.follow, BVUserDefaultsKey::followSystem);
        // The preparation may write a line of its own, and the last check expects exactly one.
        log.clear();
        kit::ScrollView::setAppearanceIndicatorStyle(Indicators::Default);
        application.setFallbackAppearance(c.appearance);
        EXPECT_EQ(kit::Theme::index(), c.theme) << c.line;
        EXPECT_EQ(kit::ScrollView::appearanceIndicatorStyle(), c.indicators) << c.line;
        EXPECT_EQ(BVUserDefaults::integer(BVUserDefaultsKey::userInterfaceKey), c.theme) << c.line;
        EXPECT_EQ(log, QStringList{QString::fromUtf8(c.line)});
    }
}

// A theme given on the command line holds for the run: the desktop turning light leaves the dark
// theme, and nothing is stored over the user's own choice.
TEST_F(SceneDelegateTest, AGivenThemeHoldsWhenTheDesktopsLookChanges) {
    BVUserDefaults::set(true, BVUserDefaultsKey::followSystem);
    // The stored choice is light while the theme in use is dark. The two differ on purpose, so
    // writing the theme in use over the choice would show as a 0.
    BVUserDefaults::set(1, BVUserDefaultsKey::userInterfaceKey);
    application.setFallbackAppearance(kit::Appearance::Dark);
    // The given look wins over the fallback: the application goes on reporting dark after the
    // fallback turns light below.
    application.setGivenAppearance(kit::Appearance::Dark);
    kit::Theme::setIndex(0);
    log.clear();
    application.setFallbackAppearance(kit::Appearance::Light);
    EXPECT_EQ(application.systemAppearance(), kit::Appearance::Dark);
    EXPECT_EQ(kit::Theme::index(), 0);
    EXPECT_EQ(BVUserDefaults::integer(BVUserDefaultsKey::userInterfaceKey), 1);
    // Not even the line for a fixed theme is written, so the change does not reach the scene's
    // theme handling at all.
    EXPECT_TRUE(log.isEmpty()) << log.join('\n').toStdString();
}

TEST_F(SceneDelegateTest, TheLaunchKeepsAnAllowedNotificationRouteAndTheQuickAction) {
    struct Case {
        QVariant route;
        QString pending;
    };
    // An allowed route is kept as it is. An unregistered one, a web address and a value that is
    // not a text each leave the waiting route empty, without failing the launch.
    const Case cases[] = {
        {"bv://position/order/detail?a=7", "bv://position/order/detail?a=7"},
        {"bv://unknown/page", ""},
        {"https://example.com", ""},
        {42, ""},
    };
    for (const Case& c : cases) {
        BVPendingLinksStore::shared().openPushRoute.clear();
        // Each case gets its own delegate, because a launch is handled when the scene connects.
        // The waiting route is cleared first, so a refused one cannot pass for the one before it.
        BVSceneDelegate other(application);
        other.connectScene(&window, {QVariantMap{{"route", c.route}}, {}, {}});
        EXPECT_EQ(BVPendingLinksStore::shared().openPushRoute, c.pending) << c.route.toString().toStdString();
    }
    BVSceneDelegate launched(application);
    launched.connectScene(&window, {{}, QStringLiteral("bell"), {}});
    // The launch's quick action is held in the shortcut items until it is taken, and taking it
    // here also leaves nothing for later tests.
    EXPECT_EQ(BVShortcutItems::takeLaunchType(), std::optional<QString>("bell"));
    EXPECT_TRUE(opened.isEmpty()) << "launch routes wait for the tab shell";
}

TEST_F(SceneDelegateTest, AQuickActionOpensItsRouteOnTheSelectedTabThroughTheApplication) {
    scene.connectScene(&window, {});
    // Goes through the application rather than the scene, so it also proves that connecting the
    // scene made it the receiver. The second item has no route and adds nothing to the list.
    application.performShortcutItem({"search", "Search", "magnifyingglass", {}});
    application.performShortcutItem({"camera", "Camera", "camera", {}});
    EXPECT_EQ(opened, QStringList{"bv://trade/add"});
    EXPECT_EQ(contexts, QList<QObject*>{&navigation});

    selection = {false, nullptr};  // the splash is still the root
    // Without a tab shell the action is refused with false and is not kept for later, unlike the
    // action of a launch.
    EXPECT_FALSE(scene.performShortcutItem("bell"));
    EXPECT_EQ(opened.size(), 1);
}

TEST_F(SceneDelegateTest, ApplicationURLsReachTheRouterOnlyWithATabToOpenOn) {
    EXPECT_TRUE(application.openURL(QUrl("bv://account/my/monitoring")));
    // The tab shell is up but there is nothing to open on. Both parts of the selection are needed,
    // so this is refused just like the splash case after it.
    selection = {true, nullptr};
    EXPECT_FALSE(application.openURL(QUrl("bv://trade/add")));
    selection = {false, nullptr};
    EXPECT_FALSE(application.openURL(QUrl("bv://trade/add")));
    // A refused address does not reach the handlers at all, which leaves the first one alone in
    // the list.
    EXPECT_EQ(opened, QStringList{"bv://account/my/monitoring"});
}

} // namespace
