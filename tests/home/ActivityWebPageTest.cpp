// The activity web page and its bridge: message bodies, replies whose callback ids cannot break
// out of their string, the trusted origins that alone get the token, where the page may go, the
// long capture's steps, and the screen in a window over a recording web backend.
#include "base/alert/BVErrorView.h"
#include "base/popup/BVAlertsNotPassedViewController.h"
#include "base/progress/BVProgressHUD.h"
#include "foundation/BVLanguageManager.h"
#include "foundation/stores/BVAccountStore.h"
#include "support/Looks.h"
#include "sys/NotificationCenter.h"
#include "base/navbar/BaseNavigationBar.h"
#include "base/display/ScreenMetrics.h"
#include "base/capture/SnapshotKit.h"
#include "base/share/BVCalendarShareV2ViewController.h"
#include "base/palette/BasePalette.h"
#include "foundation/keys/BVFoundationUserDefaultsKeys.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "foundation/routing/BVURLNavigator.h"
#include "foundation/keys/BVUserDefaults.h"
#include "foundation/models/account/BVUserModel.h"
#include "foundation/stores/BVAppStores.h"
#include "foundation/stores/BVSessionStore.h"
#include "home/activities/BVActivityWebBridge.h"
#include "home/activities/BVActivityWebViewController.h"
#include "kit/controller/NavigationController.h"
#include "kit/web/RecordingWebBackend.h"
#include "kit/web/WebView.h"
#include "kit/theme/Theme.h"
#include "kit/controller/Window.h"
#include "rx/BehaviorRelay.h"
#include "rx/TestScheduler.h"
#include "kit/anim/Clock.h"
#include "network/BVBaseURLManager.h"
#include "support/QrReader.h"
#include "support/TestSupport.h"
#include "support/Taps.h"
#include "sys/Analytics.h"
#include "sys/JSON.h"
#include "sys/Localization.h"
#include "sys/UserDefaults.h"
#include "foundation/palette/SurfaceColors.h"
#include "base/keys/BVBaseNotificationNames.h"
#include "network/keys/BVNetworkNotificationNames.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QUrlQuery>
#include <cmath>
#include <limits>
#include <gtest/gtest.h>

namespace bridge = BVActivityWebBridge;

// Fixes the body shapes the bridge takes: an object with its own params, an object without them,
// and a bare string. The later screen tests post all three shapes, so a change here changes which
// actions run and which get a reply.
TEST(ActivityBridge, MessageBodies) {
    const auto withParams = bridge::parseMessage(QJsonObject{{"action", "toast"}, {"params", QJsonObject{{"message", "Hi"}}}, {"callbackId", "c1"}});
    ASSERT_TRUE(withParams);
    EXPECT_EQ(withParams->action, "toast");
    EXPECT_EQ(withParams->params->value("message").toString(), "Hi");
    EXPECT_EQ(withParams->callbackId, "c1");
    // With no "params" key the body itself serves as the params, so a page can send {action,
    // title} flat and the title is still found. A missing callbackId comes out as an empty string,
    // not as a failed parse.
    const auto flat = bridge::parseMessage(QJsonObject{{"action", "setTitle"}, {"title", "Rules"}});
    ASSERT_TRUE(flat);
    EXPECT_EQ(flat->params->value("title").toString(), "Rules");
    EXPECT_TRUE(flat->callbackId.isEmpty());
    // A bare string is the action alone. Its params test false instead of being an empty object,
    // so code that handles an action has to check them before dereferencing.
    const auto text = bridge::parseMessage(QJsonValue("close"));
    ASSERT_TRUE(text);
    EXPECT_EQ(text->action, "close");
    EXPECT_FALSE(text->params);
    // The action must be a string: a number as the body, a number as the action, an object without
    // an action and an array holding a valid name all give no message at all.
    for (const QJsonValue& junk : {QJsonValue(3), QJsonValue(QJsonObject{{"action", 5}}), QJsonValue(QJsonObject{}), QJsonValue(QJsonArray{"close"})})
        EXPECT_FALSE(bridge::parseMessage(junk));
}

TEST(ActivityBridge, NamesAndIdsEnterScriptsAsStrings) {
    // The id closes a single-quoted string and a call. It stays inert because the script writes
    // ids as double-quoted JSON strings, in which a single quote is plain text.
    const QString script = bridge::replyScript(QStringLiteral("');alert(1);//"), 0, QJsonObject{});
    EXPECT_EQ(script, QStringLiteral("window.bvBridgeCallback && window.bvBridgeCallback(\"');alert(1);//\", {\"code\":0,\"data\":{}})"));
    // This id holds two double quotes. Each must come out as a backslash and a quote, so exactly
    // two such pairs are counted; the quotes that delimit the string carry no backslash and do not
    // add to the count.
    EXPECT_EQ(bridge::replyScript(QStringLiteral("\"); x(\""), 1, {}).count(QStringLiteral("\\\"")), 2);
    // An empty id means the page asked for no answer, so there is no script to run. The screen
    // relies on this for string bodies, which carry no id.
    EXPECT_TRUE(bridge::replyScript(QString(), 0, {}).isEmpty());
    // Event and theme scripts follow the reply's form: the function is called only if the page has
    // defined it, so a page without the hook raises no error.
    EXPECT_EQ(bridge::eventScript("themeChange", QJsonObject{{"theme", "dark"}}),
              QStringLiteral("window.bvOnEvent && window.bvOnEvent(\"themeChange\", {\"theme\":\"dark\"})"));
    EXPECT_EQ(bridge::themeScript("light"), QStringLiteral("window.setTheme && window.setTheme(\"light\")"));
}

// The decision depends on the address and on whether the current page is trusted. The table pairs
// them to show where trust matters: the same tel: link opens outside for a trusted page and is
// refused for another, while an unregistered route, a file address and plain http to a remote host
// are refused even with trust.
TEST(ActivityBridge, WhereThePageMayGo) {
    // Only a registered route can give OpenRoute, so one is registered here. The navigator is
    // shared by the whole process, which is why the test resets it at the end.
    BVURLNavigator::shared().handle(QStringLiteral("bv://home/active/list"), [](const QUrl&, const QVariantMap&, QObject*) { return true; });
    struct Case {
        const char* url;
        bool trusted;
        bridge::Navigation decision;
    };
    const Case cases[] = {
        {"bv://home/active/list", false, bridge::Navigation::OpenRoute},
        {"bv://nowhere/registered", true, bridge::Navigation::Refuse},
        {"https://www.brisvale.example/a", false, bridge::Navigation::Allow},
        {"http://127.0.0.1:8080/pages/", false, bridge::Navigation::Allow},
        {"http://pages.example/ai/", true, bridge::Navigation::Refuse},
        {"file:///etc/hostname", true, bridge::Navigation::Refuse},
        {"about:blank", false, bridge::Navigation::Allow},
        {"tel:+441234", true, bridge::Navigation::OpenOutside},
        {"tel:+441234", false, bridge::Navigation::Refuse},
        {"wallet://pay", false, bridge::Navigation::Refuse},
    };
    // The address and the trust flag are streamed into the message because a failure inside the
    // loop would otherwise not tell which row it came from.
    for (const Case& c : cases) EXPECT_EQ(bridge::decideNavigation(QUrl(c.url), c.trusted), c.decision) << c.url << " " << c.trusted;
    BVURLNavigator::shared().reset();
}

TEST(ActivityBridge, PageAddressKeepsItsItemsAndRefusesOthers) {
    // The address already has a query, so theme and lang must join x=1 rather than replace it or
    // start a second "?".
    const auto address = bridge::pageAddress("https://h5.brisvale.example/a?x=1", "dark", "ar");
    ASSERT_TRUE(address);
    const QUrlQuery query(*address);
    EXPECT_EQ(query.queryItemValue("x"), "1");
    EXPECT_EQ(query.queryItemValue("theme"), "dark");
    EXPECT_EQ(query.queryItemValue("lang"), "ar");
    // No address comes back for an empty string, for plain http to a remote host or for a
    // javascript: address, so the caller has nothing to load.
    EXPECT_FALSE(bridge::pageAddress("", "dark", "en"));
    EXPECT_FALSE(bridge::pageAddress("http://pages.example/", "dark", "en"));
    EXPECT_FALSE(bridge::pageAddress("javascript:alert(1)", "dark", "en"));
}

TEST(ActivityBridge, LongCaptureSteps) {
    using Steps = QList<bridge::CaptureStep>;
    // Each step is {offset, height}. A page shorter than the viewport takes one step of its own
    // height, 500, not a full 800.
    EXPECT_EQ(bridge::longImageSteps(500, 800), (Steps{{0, 500}}));
    // An exact multiple must not leave an empty last step: 1600 over 800 gives two steps and no
    // {1600, 0}.
    EXPECT_EQ(bridge::longImageSteps(1600, 800), (Steps{{0, 800}, {800, 800}}));
    // The last step takes only the remainder: 2000 - 2 × 800 = 400.
    EXPECT_EQ(bridge::longImageSteps(2000, 800), (Steps{{0, 800}, {800, 800}, {1600, 400}}));
    EXPECT_TRUE(bridge::longImageSteps(0, 800).isEmpty());
    EXPECT_TRUE(bridge::longImageSteps(1000, 0).isEmpty());
    // A page may claim any height: the steps stay bounded and cover the page from its top.
    for (const auto& [content, viewport] : std::initializer_list<std::pair<double, double>>{
             {1e300, 800}, {1e12, 1e-300}, {std::numeric_limits<double>::max(), 1}, {3e9, 0.5}}) {
        // The quotient must be bounded before it becomes a count. 3e9 / 0.5 is 6e9, more than a
        // 32-bit int holds, and 1e12 / 1e-300 overflows a double to infinity.
        const Steps steps = bridge::longImageSteps(content, viewport);
        ASSERT_EQ(steps.size(), bridge::maxLongImageSteps) << content;
        EXPECT_EQ(steps.first(), (bridge::CaptureStep{0, viewport}));
        // The steps stay next to each other when capped: the last one starts at viewport × (count
        // - 1), so the limit cuts off the bottom of the page and leaves no gaps.
        EXPECT_EQ(steps.last().offset, viewport * (bridge::maxLongImageSteps - 1));
    }
    // Infinite, NaN and negative sizes give no steps instead of the capped number. NaN compares
    // false with everything, so a plain "less than or equal to zero" check would let it through.
    for (const auto& [content, viewport] : std::initializer_list<std::pair<double, double>>{
             {std::numeric_limits<double>::infinity(), 800}, {std::nan(""), 800}, {1000, std::nan("")},
             {1000, std::numeric_limits<double>::infinity()}, {-1e300, 800}})
        EXPECT_TRUE(bridge::longImageSteps(content, viewport).isEmpty()) << content << " " << viewport;
}

namespace {

// Shared set-up for the screen tests: a phone window, a navigation stack and the page, with a
// recording backend in place of a web engine. The members are built before SetUp runs, so the page
// must not make its backend in its constructor; it has to wait until it is pushed, when the
// recording maker is in place.
struct ActivityWebScreen : ::testing::Test {
    // Borrowed pointer to the backend made last. The maker hands the owning pointer over, so this
    // one must not be used once its owner is gone.
    kit::RecordingWebBackend* web = nullptr;
    kit::WebView::BackendMaker previous;
    std::unique_ptr<kit::Window> window = std::make_unique<kit::Window>(kit::DeviceProfile::phone());
    kit::NavigationController* navigation = new kit::NavigationController(new kit::ViewController);
    BVActivityWebViewController* page = new BVActivityWebViewController(BVAppStores::session().userModel().asObservable());
    // Addresses the registered routes were opened with, in order. Tests compare the whole list, so
    // an unexpected extra route fails them too.
    QStringList opened;

    void SetUp() override {
        // The maker is a global setting, so the old one is kept for TearDown. The raw pointer is
        // taken before the unique_ptr is returned, because ownership leaves the lambda with it.
        previous = kit::WebView::setBackendMaker([this] {
            auto made = std::make_unique<kit::RecordingWebBackend>();
            web = made.get();
            return made;
        });
        BVBaseURLManager::shared().setBaseURLs({QStringLiteral("http://127.0.0.1:18758/api/")});
        // The token sits in the user defaults, where the tests change or clear it to play a new
        // sign-in or a signed-out user.
        BVUserDefaults::set(QStringLiteral("tok-123"), BVUserDefaultsKey::token);
        for (const char* route : {"bv://page/root", "bv://user/login"})
            BVURLNavigator::shared().handle(QString::fromUtf8(route), [this](const QUrl& url, const QVariantMap&, QObject*) {
                // The handler captures the fixture, so it must be gone from the shared navigator
                // before the fixture is destroyed; the reset in TearDown sees to that.
                opened << url.toString();
                return true;
            });
        window->setRootViewController(navigation);
        window->makeKeyAndVisible();
    }
    // Takes the window down first, then undoes each global change made in SetUp, so that the next
    // test starts without this one's token, routes or base address.
    void TearDown() override {
        window.reset();
        kit::WebView::setBackendMaker(previous);
        BVURLNavigator::shared().reset();
        BVBaseURLManager::shared().setBaseURLs({});
        BVUserDefaults::set(QVariant(), BVUserDefaultsKey::token);
        // Qt does not run deleteLater() requests on an ordinary processEvents() call outside an
        // event loop, so they are flushed by type here. Otherwise such objects would live on into
        // later tests.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Takes the page to the state after a finished first load. The address has to be set before
    // the push, since showing the page starts the load. The ASSERT lines return only from this
    // helper: after a failure here the calling test still goes on.
    void open(const QString& address) {
        page->webUrl = address;
        navigation->pushViewController(page, false);
        window->layoutIfNeeded();
        ASSERT_NE(web, nullptr);
        ASSERT_EQ(web->loads.size(), 1);
        web->finish();
    }
    // Gives an empty string when nothing has run yet, so a check on it fails with a message
    // instead of reading past an empty list.
    QString lastScript() const { return web->scripts.isEmpty() ? QString() : web->scripts.last(); }
};

} // namespace

TEST_F(ActivityWebScreen, ATrustedPageGetsTheTokenAndItsActionsRun) {
    open(QStringLiteral("http://127.0.0.1:18758/pages/activity/?id=3"));
    // The page reports itself under its own name.
    QStringList viewed;
    // Looks for the page's name among the recorded views with contains, so views recorded for
    // other screens do not matter.
    for (const sys::Analytics::Event& e : sys::Analytics::recorded())
        if (e.name == QLatin1String("screen_view")) viewed << e.params.value(QStringLiteral("screen_name")).toString();
    EXPECT_TRUE(viewed.contains(QStringLiteral("活动详情H5"))) << viewed.join(',').toStdString();
    const QUrlQuery query(web->loads.first());
    EXPECT_EQ(query.queryItemValue("id"), "3");
    // The page is loaded past the local cache, so a changed activity page is not hidden by an old
    // copy.
    EXPECT_EQ(web->cachePolicies.first(), kit::WebCachePolicy::reloadIgnoringLocalCacheData);
    EXPECT_FALSE(query.queryItemValue("theme").isEmpty());
    // The page object reaches the page as a user script. One entry means it was installed once,
    // with the token already in it.
    ASSERT_EQ(web->userScripts.size(), 1);
    EXPECT_TRUE(web->userScripts.first().contains("\"token\":\"tok-123\"")) << web->userScripts.first().toStdString();
    web->postMessage("nativeBridge", QJsonObject{{"action", "getUserInfo"}, {"callbackId", "cb1"}});
    EXPECT_TRUE(lastScript().startsWith("window.bvBridgeCallback && window.bvBridgeCallback(\"cb1\""));
    EXPECT_TRUE(lastScript().contains("\"token\":\"tok-123\""));
    // A string body has no callback: nothing is sent back.
    const int sent = int(web->scripts.size());
    // The same action ran with an id just above and was answered. Only the body's form differs
    // here, so the unchanged count shows that the empty callback id is what suppresses the reply.
    web->postMessage("nativeBridge", QJsonValue("getUserInfo"));
    EXPECT_EQ(web->scripts.size(), sent);
    // Routes only those that may come from outside; a message on another channel is dropped.
    web->postMessage("nativeBridge", QJsonObject{{"action", "openPage"}, {"params", QJsonObject{{"url", "bv://page/root?a=1"}}}});
    web->postMessage("nativeBridge", QJsonObject{{"action", "openPage"}, {"params", QJsonObject{{"url", "bv://dev/screen?a=x"}}}});
    web->postMessage("otherChannel", QJsonObject{{"action", "close"}});
    EXPECT_EQ(opened, QStringList{"bv://page/root?a=1"});
    // Sharing before the page is measured makes no poster.
    web->postMessage("nativeBridge", QJsonObject{{"action", "share"}});
    EXPECT_EQ(page->presentedViewController(), nullptr);
    // The pop may need a layout pass to settle. Afterwards the page is only compared as a pointer
    // and never dereferenced, since leaving the stack may have ended its life.
    web->postMessage("nativeBridge", QJsonValue("close"));
    window->layoutIfNeeded();
    EXPECT_NE(navigation->topViewController(), page);
}

TEST_F(ActivityWebScreen, AnUntrustedPageGetsNoTokenAndNoOtherApps) {
    open(QStringLiteral("https://campaigns.elsewhere.example/win"));
    ASSERT_EQ(web->userScripts.size(), 1);
    // An untrusted page still gets the object with its token field, but the field is empty, so
    // page scripts that read it find a string either way.
    EXPECT_TRUE(web->userScripts.first().contains("\"token\":\"\""));
    web->postMessage("nativeBridge", QJsonObject{{"action", "getUserInfo"}, {"callbackId", "x"}});
    EXPECT_TRUE(lastScript().contains("\"token\":\"\""));
    // A false result means the navigation was stopped. The tel: link is refused because the page
    // showing is untrusted.
    EXPECT_FALSE(web->navigate(QUrl("tel:+441234")));
    EXPECT_FALSE(web->navigate(QUrl("file:///etc/hostname")));
    // Going to a trusted page makes the page object again, with the token.
    EXPECT_TRUE(web->navigate(QUrl("https://www.brisvale.example/next")));
    // Trust follows the address being opened, not the one the screen began with, so the page
    // object has to be replaced on the way to each new origin.
    EXPECT_TRUE(web->userScripts.last().contains("\"token\":\"tok-123\""));
    // Signed out, the deposit check asks to sign in and says so.
    BVUserDefaults::set(QVariant(), BVUserDefaultsKey::token);
    web->postMessage("nativeBridge", QJsonObject{{"action", "checkDeposit"}, {"callbackId", "d"}});
    // The page object installed above still holds the old token. The check must therefore read the
    // stored token when the message arrives, not the value the page was given.
    EXPECT_EQ(opened, QStringList{"bv://user/login"});
    EXPECT_TRUE(lastScript().contains("\"reason\":\"notLogin\"")) << lastScript().toStdString();
}

// A failure leaves the error view up until a later load succeeds. Here loadPage() is called
// directly and counts as a second load; the error view's button, tapped in a later test, counts as
// a reload instead.
TEST_F(ActivityWebScreen, AFailedLoadShowsTheErrorViewUntilARetryLoads) {
    open(QStringLiteral("https://www.brisvale.example/a"));
    web->fail();
    EXPECT_FALSE(page->pageErrorView()->isHidden());
    page->loadPage();
    EXPECT_EQ(web->loads.size(), 2);
    web->finish();
    EXPECT_TRUE(page->pageErrorView()->isHidden());
}

namespace {
void tapOn(kit::Window* window, kit::View* view) {
    // The tap may queue events, so they are processed before returning and the caller can check
    // the result on its next line.
    bvtest::tapOn(window, view);
    QCoreApplication::processEvents();
}
} // namespace

// The page object is there before the page's scripts; the bar comes in with the scroll; back walks
// the page's history first; new windows load in the page; load failures that are no fault of the
// page's show no error view.
TEST_F(ActivityWebScreen, TheBarFadesInBackWalksThePageAndOnlyRealFailuresShowTheErrorView) {
    open(QStringLiteral("https://www.brisvale.example/a"));
    ASSERT_EQ(web->userScriptList.size(), 1);
    // DocumentStart puts the object in place before the page's own scripts run; any later and a
    // script that reads it at once would find nothing.
    EXPECT_EQ(web->userScriptList.first().time, kit::WebUserScript::Time::DocumentStart);

    BaseNavigationBar* bar = page->xNavBar();
    const double barHeight = navigationBarTotalHeight();
    struct Scroll {
        double y;
        double fade;
    };
    // The fade is the scroll offset over the bar's height, held between 0 and 1: half the height
    // gives 0.5, three heights give 1, and a pull past the top (-40) gives 0. The last row goes
    // back up to 0.25, so the fade must follow the offset and not latch at an end.
    for (const Scroll& s : {Scroll{barHeight / 2, 0.5}, Scroll{barHeight * 3, 1}, Scroll{-40, 0}, Scroll{barHeight / 4, 0.25}}) {
        web->scrollTo({0, s.y});
        EXPECT_DOUBLE_EQ(page->barFade(), s.fade) << s.y;
        EXPECT_NEAR(bar->titleLabel()->alpha(), s.fade, 1e-9) << s.y;
        // The looser tolerance is for QColor, which stores alpha as an integer and so cannot
        // return each fraction exactly.
        EXPECT_NEAR(bar->backgroundColor().alphaF(), s.fade, 0.01) << s.y;
    }

    // A link to a new window opens in this page; a route opens in the app and the page stays.
    web->openNewWindow(QUrl("https://www.brisvale.example/b"));
    EXPECT_EQ(web->loads.last(), QUrl("https://www.brisvale.example/b"));
    web->openNewWindow(QUrl("bv://page/root?a=1"));
    // Two loads so far, the first page and the link. The route went to the navigator and so must
    // not add a third.
    EXPECT_EQ(web->loads.size(), 2);
    EXPECT_EQ(opened, QStringList{"bv://page/root?a=1"});
    web->finish();

    using Kind = kit::WebError::Kind;
    // These kinds come first, while the error view is still hidden from the finished load. After
    // the timeout below it would be showing, and the check could no longer tell who raised it.
    for (const Kind kind : {Kind::Cancelled, Kind::UnsupportedURL, Kind::Interrupted}) {
        web->fail(kit::WebError{kind, "connection", -3, "ignored"});
        EXPECT_TRUE(page->pageErrorView()->isHidden()) << int(kind);
    }
    web->fail(kit::WebError{Kind::TimedOut, "kit", kit::WebError::kitTimedOut, "The request timed out."});
    EXPECT_FALSE(page->pageErrorView()->isHidden());
    // The retry reloads the page it has.
    tapOn(window.get(), page->pageErrorView()->reloadButton());
    // The button reloads in place, so loads stays at 2. The error view is already hidden without a
    // finish() from the test, so it goes when the retry starts.
    EXPECT_EQ(web->reloads, 1);
    EXPECT_EQ(web->loads.size(), 2);
    EXPECT_TRUE(page->pageErrorView()->isHidden());

    // Back: through the page's history while it has one, then off the page.
    web->history = {QUrl("https://www.brisvale.example/a")};
    tapOn(window.get(), bar->leftButton());
    EXPECT_EQ(web->backs, 1);
    EXPECT_EQ(navigation->topViewController(), page);
    tapOn(window.get(), bar->leftButton());
    window->layoutIfNeeded();
    EXPECT_NE(navigation->topViewController(), page);
}

namespace {

// The page's part for a share: the page measures 375 × `measured` and the engine's picture of it,
// `drawn` tall, is one colour.
class SharedPageBackend : public kit::RecordingWebBackend {
public:
    QColor pageColour{40, 160, 90};
    int measured = 1200, drawn = 1216;
    // Answers only the measuring script, known by "scrollHeight" in its text, with [width,
    // height]. Other scripts get an undefined value and an empty error string. Scripts are still
    // recorded, so tests can go on reading the list.
    void evaluate(const QString& script, Result done) override {
        scripts.append(script);
        if (done)
            done(script.contains(QLatin1String("scrollHeight")) ? QJsonValue(QJsonArray{375, measured}) : QJsonValue(QJsonValue::Undefined),
                 QString());
    }
    // The picture is `drawn` tall, not `measured`, so a test can make the engine's picture taller
    // than the page's content.
    void captureWholePage(std::function<void(const QImage&)> done) override {
        QImage page(375, drawn, QImage::Format_ARGB32_Premultiplied);
        page.fill(pageColour);
        if (done) done(page);
    }
};

} // namespace

// The shared long picture is the logo strip, the page as tall as it measured (and 16 points more),
// and the QR strip whose code is the signed-in user's invite link, read by a reader the app does not
// use, in both themes: a page shorter than the view is not drawn down to the view's bottom.
TEST_F(ActivityWebScreen, TheSharedPictureHasTheLogoStripThePageAndTheInviteCode) {
    // The kit's clock runs on this scheduler, so delayed work happens only when the test advances
    // it and no real waiting is needed.
    auto clock = rx::TestScheduler::make();
    kit::Clock::Mock kitClock{clock};
    SharedPageBackend* shared = nullptr;
    // Replaces the fixture's maker before the push, so `web` stays null here and open(), which
    // asserts on it, cannot be used. The lambda refers to a local variable; TearDown puts the
    // earlier maker back.
    kit::WebView::setBackendMaker([&shared] {
        auto made = std::make_unique<SharedPageBackend>();
        shared = made.get();
        return made;
    });
    BVSessionStore& session = BVAppStores::session();
    // The session and the theme are shared by the process, so both are saved here and put back at
    // the end.
    const auto saved = session.userModel().value();
    const QString link = QStringLiteral("https://www.brisvale.example/invite?code=BV7Q2K");
    session.userModel().accept(BVUserModel(sys::JSON(QJsonObject{{"recom_url", link}})));
    const int theme = kit::Theme::index();
    page->webUrl = QStringLiteral("https://www.brisvale.example/a");
    navigation->pushViewController(page, false);
    window->layoutIfNeeded();
    ASSERT_NE(shared, nullptr);
    const struct {
        const char* name;
        // In the first row the engine's picture is just the measured height plus 16. In the second
        // it is 812 for a 300 page, so the poster must cut it to 316, or the blank rest of the
        // view would be shared as well.
        int measured, drawn;
    } pages[] = {{"a page longer than the view", 1200, 1216}, {"a page shorter than the view", 300, 812}};
    for (const auto& c : pages) {
        SCOPED_TRACE(c.name);
        // The sizes are set before the load finishes and the share is posted, so the replies and
        // pictures that follow use this row's numbers.
        shared->measured = c.measured;
        shared->drawn = c.drawn;
        shared->finish();
        for (int index : {0, 1}) {
            kit::Theme::setIndex(index);
            shared->postMessage("nativeBridge", QJsonObject{{"action", "share"}});
            // Advancing by zero runs the work already due on the virtual clock; the poster is
            // looked for only after that.
            clock->advanceBy(std::chrono::milliseconds(0));
            auto* poster = qobject_cast<BVCalendarShareV2ViewController*>(page->presentedViewController());
            ASSERT_NE(poster, nullptr) << "theme " << index;
            const QImage picture = poster->centerImage;
            // At the share pictures' scale, as wide as the page in points (the window draws at 1×).
            const double scale = SnapshotKit::screenScale();
            // The pixel sums below depend on both scales, so a different set-up stops the test
            // here instead of failing in obscure pixel checks.
            ASSERT_EQ(scale, 2);
            ASSERT_EQ(window->devicePixelRatioF(), 1);
            EXPECT_EQ(picture.width(), int(375 * scale));
            const int logo = int(std::ceil(scaledToWidth(62) * scale)), code = int(std::floor(scaledToWidth(104) * scale));
            // At scale 2 the long page takes (1200 + 16) × 2 = 2432 pixels and the short one (300
            // + 16) × 2 = 632; uncut, the short one would take 812 × 2 = 1624.
            const int pagePart = int((c.measured + 16) * scale);
            ASSERT_NEAR(picture.height(), logo + pagePart + code, 1);
            EXPECT_EQ(picture.pixelColor(picture.width() - 8, logo / 2), GlobalPicker::themeBackgroundShareLogo().at(index)) << "the logo strip on top";
            EXPECT_EQ(picture.pixelColor(8, logo + pagePart / 2), shared->pageColour);
            // Sampled two pixels in from the right and bottom edges of the page part, where a
            // picture drawn too narrow or too short would show another colour.
            EXPECT_EQ(picture.pixelColor(picture.width() - 2, logo + pagePart - 2), shared->pageColour) << "the page fills the width";
            // The strip is cut off the bottom and read alone, so a code found in it must lie in
            // that strip and not in the page above.
            const QImage strip = picture.copy(0, picture.height() - code, picture.width(), code);
            EXPECT_EQ(strip.pixelColor(8, code - 8), GlobalPicker::themeBackgroundBase().at(index));
            EXPECT_EQ(bvtest::readQrCodes(strip), QStringList{link}) << "theme " << index;
            // The poster has to go before the next round, which checks the presented controller
            // again and could otherwise be looking at this one.
            poster->dismiss(false);
            clock->advanceBy(std::chrono::milliseconds(500)); // the still cover over the page goes
            window->layoutIfNeeded();
        }
    }
    kit::Theme::setIndex(theme);
    session.userModel().accept(saved);
}

namespace {
// The HUD's toast text, empty when nothing shows.
QString activityWebToast() { return BVProgressHUD::isShowNow() ? BVProgressHUD::shared()->text() : QString(); }
} // namespace

// A theme switch tells the page in place (the theme call, then the event); a sign-in or another
// language loads the page again with a new page object and the new language in its address.
TEST_F(ActivityWebScreen, AThemeSwitchTellsThePageAndASignInOrLanguageReloadsIt) {
    bvtest::LooksRestored looks;
    // Starts from index 0 so that setting 1 below is a real change, whatever theme was set before.
    kit::Theme::setIndex(0);
    open(QStringLiteral("http://127.0.0.1:18758/pages/activity/?id=3"));
    const qsizetype before = web->scripts.size();
    kit::Theme::setIndex(1);
    // Exactly two scripts, read by position from the earlier count, so both their number and their
    // order are fixed.
    ASSERT_EQ(web->scripts.size(), before + 2);
    EXPECT_TRUE(web->scripts.at(before).startsWith("window.setTheme && window.setTheme(")) << web->scripts.at(before).toStdString();
    EXPECT_TRUE(web->scripts.at(before).contains("light"));
    EXPECT_TRUE(web->scripts.at(before + 1).startsWith("window.bvOnEvent && window.bvOnEvent(")) << web->scripts.at(before + 1).toStdString();
    EXPECT_TRUE(web->scripts.at(before + 1).contains("themeChange"));
    EXPECT_TRUE(web->scripts.at(before + 1).contains("{\"theme\":\"light\"}"));
    EXPECT_EQ(web->loads.size(), 1) << "the page is not loaded again";

    // The new token is stored before the notice is posted, because the reload builds the page
    // object from what is stored at that moment.
    BVUserDefaults::set(QStringLiteral("tok-456"), BVUserDefaultsKey::token);
    sys::NotificationCenter::defaultCenter().post(BVNotificationName::loginSuccess);
    ASSERT_EQ(web->loads.size(), 2);
    EXPECT_EQ(QUrlQuery(web->loads.last()).queryItemValue("theme"), "light");
    EXPECT_EQ(QUrlQuery(web->loads.last()).queryItemValue("id"), "3");
    // The old object must be removed, not just followed by a new one, or the next document would
    // also be given the earlier token.
    ASSERT_EQ(web->userScripts.size(), 1) << "one page object at a time";
    EXPECT_TRUE(web->userScripts.first().contains("\"token\":\"tok-456\"")) << web->userScripts.first().toStdString();

    // The language is changed before the notice, for the same reason as the token: the new address
    // and page object take it while the notice is handled.
    BVLanguageManager::shared().setLanguage(QStringLiteral("de"));
    sys::NotificationCenter::defaultCenter().post(BVNotificationName::languageDidChange);
    ASSERT_EQ(web->loads.size(), 3);
    EXPECT_EQ(QUrlQuery(web->loads.last()).queryItemValue("lang"), "de");
    ASSERT_EQ(web->userScripts.size(), 1);
    EXPECT_TRUE(web->userScripts.first().contains("\"lang\":\"de\"")) << web->userScripts.first().toStdString();
}

// The deposit check for each kind of user, and the page's loading overlay and toasts.
TEST_F(ActivityWebScreen, TheDepositCheckAnswersEachUserAndThePageShowsLoadingAndToasts) {
    BVURLNavigator::shared().handle(QStringLiteral("bv://account/user/real/name/verifi"), [this](const QUrl& url, const QVariantMap&, QObject*) {
        opened << url.toString();
        return true;
    });
    // One row per outcome. The demo row has the same realName "1" as the passing row, so only the
    // demo flag can cause its refusal; the middle row differs from the passing one only in
    // realName "3".
    struct Case {
        const char* demo;
        const char* realName;
        int code;
        const char* data;
        bool toast, sheet;
    } cases[] = {
        {"1", "1", 1, "{\"reason\":\"demoAccount\"}", true, false},
        {"0", "3", 1, "{\"reason\":\"notRealName\"}", false, true},
        {"0", "1", 0, "{}", false, false},
    };
    BVUserModel user;
    user.isRealName = QStringLiteral("3");
    BVAppStores::session().userModel().accept(user);
    open(QStringLiteral("http://127.0.0.1:18758/pages/activity/?id=3"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.data);
        // Clears the toast of the row before; otherwise the demo row's message would still be
        // showing when the next row expects none.
        BVProgressHUD::hide();
        user.isRealName = QString::fromLatin1(c.realName);
        BVAppStores::session().userModel().accept(user);
        BVAccountStore::shared().demoAccount().accept(QString::fromLatin1(c.demo));
        web->postMessage("nativeBridge", QJsonObject{{"action", "checkDeposit"}, {"callbackId", "dep"}});
        window->layoutIfNeeded();
        // Compares the code and data as one piece of JSON text, such as {"code":0,"data":{}} for a
        // user who passes, so an extra or missing field fails the check too.
        EXPECT_TRUE(lastScript().contains(QStringLiteral("{\"code\":%1,\"data\":%2}").arg(c.code).arg(QLatin1String(c.data)))) << lastScript().toStdString();
        EXPECT_EQ(activityWebToast(), c.toast ? sys::localized(QStringLiteral("您当前为模拟账户，无法参与活动，请切换到真实账户。")) : QString());
        // The cast gives null both when nothing is presented and when something else is, so a row
        // without a sheet needs no separate check.
        auto* sheet = dynamic_cast<BVAlertsNotPassedViewController*>(page->presentedViewController());
        EXPECT_EQ(sheet != nullptr, c.sheet);
        if (!sheet) continue;
        EXPECT_EQ(sheet->tipsStr, sys::localized(QStringLiteral("请先完成身份验证，才能入金交易")));
        ASSERT_TRUE(sheet->completion);
        // Calls the sheet's completion directly instead of tapping its button; that is what opens
        // the identity route. Only this row reaches it, so `opened` holds a single entry.
        sheet->completion();
        EXPECT_EQ(opened, QStringList{"bv://account/user/real/name/verifi"});
        // Removes the sheet so that the last row, which expects none, does not find this one.
        page->dismiss(false);
        window->layoutIfNeeded();
    }

    BVProgressHUD::hide();
    web->postMessage("nativeBridge", QJsonObject{{"action", "toast"}, {"params", QJsonObject{{"message", "Reward claimed"}}}});
    EXPECT_EQ(activityWebToast(), "Reward claimed");
    BVProgressHUD::hide();
    web->postMessage("nativeBridge", QJsonObject{{"action", "toast"}, {"params", QJsonObject{{"message", ""}}}});
    EXPECT_FALSE(BVProgressHUD::isShowNow()) << "an empty message shows nothing";

    // Each row that ends the loading state follows one that started it, so a false result shows
    // that a claim was given up and not merely never made. The number 1 counts as true, while an
    // absent "show" and a bare string without params both count as false.
    struct Loading {
        QJsonValue body;
        bool shown;
    } loadings[] = {
        {QJsonObject{{"action", "loading"}, {"params", QJsonObject{{"show", true}}}}, true},
        {QJsonObject{{"action", "loading"}, {"params", QJsonObject{{"show", false}}}}, false},
        {QJsonObject{{"action", "loading"}, {"params", QJsonObject{{"show", 1}}}}, true},
        {QJsonObject{{"action", "loading"}, {"params", QJsonObject{}}}, false},
        {QJsonObject{{"action", "loading"}, {"params", QJsonObject{{"show", true}}}}, true},
        {QJsonValue("loading"), false},
    };
    for (const Loading& l : loadings) {
        web->postMessage("nativeBridge", l.body);
        // A JSON document needs an object or array at its top, so the string body is wrapped in an
        // object just to be printed.
        EXPECT_EQ(BVProgressHUD::loadingClaims() > 0, l.shown) << QJsonDocument(l.body.isObject() ? l.body.toObject() : QJsonObject{{"body", l.body}}).toJson().toStdString();
    }
    BVProgressHUD::hide();
    // The account and session stores outlive the test, so the demo flag and the user are cleared
    // by hand; the fixture's TearDown does not touch them.
    BVAccountStore::shared().demoAccount().accept(QString());
    BVAppStores::session().userModel().accept(std::nullopt);
}
