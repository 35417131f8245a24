// Edge swipes over pages on the real engine: the navigation's swipe back and a web view's own swipes
// through its history start over the page, and a touch at an edge that is no swipe (a tap, a drag
// along the edge, a press held still) reaches the page as it came.
#include "WebFixture.h"

#include "account/checkout/BVMainDepositViewController.h"
#include "account/support/pages/BVAboutWebViewController.h"
#include "base/navbar/BaseNavigationBar.h"
#include "foundation/stores/BVAppStores.h"
#include "foundation/stores/BVSessionStore.h"
#include "foundation/models/account/BVUserModel.h"
#include "rx/BehaviorRelay.h"
#include "home/activities/BVActivityWebViewController.h"
#include "kit/control/Button.h"
#include "kit/layout/ConstraintMaker.h"
#include "support/Taps.h"
#include "support/TestSupport.h"
#include "support/VirtualTime.h"

#include <QCoreApplication>
#include <chrono>

using bvtest::WebPage;

namespace {

// The widget of the page that the mouse goes to.
QWidget* pageInput(kit::WebView* web) {
    QWidget* widget = web->backend()->widget();
    return widget && widget->focusProxy() ? widget->focusProxy() : widget;
}

// The page's script notes each press, release and click with its x, in the tab's session storage,
// which the documents of the page's history share: "mousedown 3;mouseup 3;click 3;".
const QString noteMouse = QStringLiteral(
    "['mousedown', 'mouseup', 'click'].forEach(function (type) { document.addEventListener(type, function (e) {"
    " sessionStorage.mouse = (sessionStorage.mouse || '') + type + ' ' + Math.round(e.clientX) + ';'; }, true); }); 0");

QString mouseNoted(WebPage& page) {
    // Two round trips: the input sent before them has reached the page's script.
    page.evaluate(QStringLiteral("0"));
    return page.evaluate(QStringLiteral("sessionStorage.mouse || ''")).value.toString();
}

QString pathOf(WebPage& page) { return page.evaluate(QStringLiteral("location.pathname")).value.toString(); }

[[nodiscard]] bool waitForPath(WebPage& page, const QString& path) {
    return bvtest::waitUntil([&] { return page.evaluate(QStringLiteral("location.pathname + ' ' + document.readyState")).value.toString() == path + " complete"; });
}

// The page's script notes the mouse (noteMouse) and takes input: the engine drops input that
// comes before the page it has just gone to is ready for it, as a finger cannot tap what has not
// been shown. Taps the middle (no edge gesture's) until a click is noted; the notes start empty.
[[nodiscard]] bool waitForInput(WebPage& page, QWidget* input) {
    page.evaluate(noteMouse);
    for (int attempt = 0; attempt < 5; ++attempt) {
        bvtest::tap(input, {input->width() / 2.0, input->height() / 2.0});
        if (bvtest::waitUntil([&] { return mouseNoted(page).contains("click"); }, 3000)) {
            page.evaluate("sessionStorage.mouse = ''; 0");
            return true;
        }
    }
    return false;
}

// A quick drag in the page's widget, as a finger swiping.
void drag(QWidget* target, QPointF from, QPointF to) {
    bvtest::mouse(target, QEvent::MouseButtonPress, from);
    for (int i = 1; i <= 12; ++i) bvtest::mouse(target, QEvent::MouseMove, from + (to - from) * (i / 12.0));
    bvtest::mouse(target, QEvent::MouseButtonRelease, to);
}

// The page's view on a screen of its own pushed over the page's root screen, its navigations
// told to the page as the fixture's own view tells them.
kit::ViewController* pushWebScreen(WebPage& page, bool historySwipes, bool rightToLeft) {
    auto* screen = new kit::ViewController;
    auto* web = new kit::WebView;
    web->setAllowsBackForwardNavigationGestures(historySwipes);
    screen->view()->addSubview(web);
    web->makeConstraints([](kit::ConstraintMaker& make) { make.edges().equalToSuperview(); });
    web->didStartProvisionalNavigation = [&page] { page.events << "start"; };
    web->didFinishNavigation = [&page] { page.events << "finish"; };
    web->didFailNavigation = [&page](const kit::WebError& error) { page.events << "fail " + error.text; };
    page.window->setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    page.navigation->pushViewController(screen, false);
    page.adopt(web);
    return screen;
}

// One of the app's web screens, to open `address`.
template <class Screen>
kit::ViewController* opened(Screen* screen, const QString& address) {
    screen->webUrl = address;
    return screen;
}

// The activity page, the web checkout and the company page, each to open `address`.
kit::ViewController* activityPage(const QString& address) {
    return opened(new BVActivityWebViewController(BVAppStores::session().userModel().asObservable()), address);
}
kit::ViewController* webCheckout(const QString& address) { return opened(new BVMainDepositViewController, address); }
kit::ViewController* companyPage(const QString& address) { return opened(new BVAboutWebViewController, address); }

template <class Screen>
kit::WebView* webOf(kit::ViewController* screen) {
    return static_cast<Screen*>(screen)->webView();
}

} // namespace

TEST(WebEdgeSwipe, ADragFromAnEdgeOverThePagePopsItsScreenOrWalksThePagesHistory) {
    enum class Edge { Leading, Trailing };
    enum class Outcome { Pops, Back, Forward, PageHasIt };
    struct Case {
        const char* name;
        bool historySwipes;
        bool rightToLeft;
        bool wentBack;  // two pages loaded, and back on the first
        Edge edge;
        Outcome outcome;
    } const cases[] = {
        {"without history swipes the swipe back pops, a history or not", false, false, false, Edge::Leading, Outcome::Pops},
        {"with them and an earlier page the page goes back", true, false, false, Edge::Leading, Outcome::Back},
        {"with them on the first page the swipe back pops", true, false, true, Edge::Leading, Outcome::Pops},
        {"with them and a later page the trailing edge goes forward", true, false, true, Edge::Trailing, Outcome::Forward},
        {"without them the trailing edge is the page's", false, false, true, Edge::Trailing, Outcome::PageHasIt},
        {"right to left the page goes back from the right edge", true, true, false, Edge::Leading, Outcome::Back},
        {"right to left the swipe back pops from the right edge", false, true, false, Edge::Leading, Outcome::Pops},
        {"right to left the page goes forward from the left edge", true, true, true, Edge::Trailing, Outcome::Forward},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WebPage page;
        page.listen("probe");
        kit::ViewController* screen = pushWebScreen(page, c.historySwipes, c.rightToLeft);
        ASSERT_TRUE(page.load("/pages/bridge/")) << page.events.join(", ").toStdString();
        ASSERT_TRUE(page.load("/pages/links/")) << page.events.join(", ").toStdString();
        if (c.wentBack) {
            page.web->goBack();
            ASSERT_TRUE(waitForPath(page, "/pages/bridge/"));
        }
        ASSERT_TRUE(page.waitForDrawnFrame());
        QWidget* input = pageInput(page.web);
        ASSERT_TRUE(waitForInput(page, input));
        const QString before = pathOf(page);

        // The kit's clock stands still, so that a popping screen (and its page) is still there to ask.
        bvtest::VirtualTime time;
        const double width = input->width(), y = input->height() / 2.0;
        const bool fromLeft = (c.edge == Edge::Leading) != c.rightToLeft;
        const QPointF from(fromLeft ? 4 : width - 4, y), to(fromLeft ? width - 60 : 60, y);
        drag(input, from, to);

        if (c.outcome == Outcome::PageHasIt) {
            EXPECT_TRUE(bvtest::waitUntil([&] { return mouseNoted(page).startsWith(QStringLiteral("mousedown %1;").arg(int(from.x()))); }))
                << mouseNoted(page).toStdString();
        } else {
            EXPECT_EQ(mouseNoted(page), QString()) << "the page saw the swipe";
        }
        time.scheduler->advanceBy(std::chrono::seconds(1));
        const bool popped = page.navigation->topViewController() != screen;
        EXPECT_EQ(popped, c.outcome == Outcome::Pops);
        if (popped) continue;
        const char* expected = c.outcome == Outcome::Back ? "/pages/bridge/" : c.outcome == Outcome::Forward ? "/pages/links/" : "";
        if (*expected) EXPECT_TRUE(waitForPath(page, expected)) << pathOf(page).toStdString();
        else EXPECT_EQ(pathOf(page), before);
        // The page is back in its place.
        EXPECT_EQ(page.web->backend()->widget()->pos(), QPoint(0, 0));
    }
}

TEST(WebEdgeSwipe, ATouchAtAnEdgeThatIsNoSwipeReachesThePageAsItCame) {
    WebPage page;
    page.listen("probe");
    pushWebScreen(page, true, false);
    ASSERT_TRUE(page.load("/pages/bridge/"));
    ASSERT_TRUE(page.load("/pages/links/"));
    page.web->goBack();
    ASSERT_TRUE(waitForPath(page, "/pages/bridge/"));
    ASSERT_TRUE(page.waitForDrawnFrame());
    QWidget* input = pageInput(page.web);
    ASSERT_TRUE(waitForInput(page, input));
    const double right = input->width() - 3, y = input->height() / 2.0;

    struct Case {
        const char* name;
        std::function<void()> touch;
        QString noted;  // all the page notes; after a drag, how its notes begin (a click may follow)
    } const cases[] = {
        // The leading edge where the swipe back and the history swipe both wait for a drag, the
        // trailing one where the forward swipe does, and the middle where none does.
        {"a tap at the leading edge", [&] { bvtest::tap(input, {3, y}); }, "mousedown 3;mouseup 3;click 3;"},
        {"a tap at the trailing edge", [&] { bvtest::tap(input, {right, y}); }, QStringLiteral("mousedown %1;mouseup %1;click %1;").arg(int(right))},
        {"a tap in the middle", [&] { bvtest::tap(input, {150, y}); }, "mousedown 150;mouseup 150;click 150;"},
        {"a drag down along the leading edge", [&] { drag(input, {3, y}, {3, y + 120}); }, "mousedown 3;mouseup 3;"},
        {"a drag from the leading edge towards it", [&] { drag(input, {20, y}, {0, y}); }, "mousedown 20;mouseup 0;"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        page.evaluate("sessionStorage.mouse = ''; 0");
        c.touch();
        const bool isTap = c.noted.contains("click");
        EXPECT_TRUE(bvtest::waitUntil([&] { return isTap ? mouseNoted(page) == c.noted : mouseNoted(page).startsWith(c.noted); }))
            << mouseNoted(page).toStdString();
        EXPECT_EQ(pathOf(page), "/pages/bridge/");
        EXPECT_EQ(page.navigation->viewControllers().size(), 2u);
    }

    // A press held still at the edge is the page's once it has waited for a drag: the page has it
    // before the finger lifts, in time for a long press of its own.
    page.evaluate("sessionStorage.mouse = ''; 0");
    bvtest::VirtualTime time;
    bvtest::mouse(input, QEvent::MouseButtonPress, {3, y});
    time.scheduler->advanceBy(std::chrono::milliseconds(100));
    EXPECT_EQ(mouseNoted(page), QString()) << "still waiting for a drag";
    time.scheduler->advanceBy(std::chrono::milliseconds(100));
    EXPECT_TRUE(bvtest::waitUntil([&] { return mouseNoted(page) == "mousedown 3;"; })) << mouseNoted(page).toStdString();
    // The drag it goes on into is the page's too: no swipe starts.
    for (double x = 13; x <= 303; x += 10) bvtest::mouse(input, QEvent::MouseMove, {x, y});
    bvtest::mouse(input, QEvent::MouseButtonRelease, {300, y});
    EXPECT_TRUE(bvtest::waitUntil([&] { return mouseNoted(page).startsWith("mousedown 3;mouseup 300;"); })) << mouseNoted(page).toStdString();
    EXPECT_EQ(page.navigation->viewControllers().size(), 2u);
    EXPECT_EQ(pathOf(page), "/pages/bridge/");
}

// The app's web screens: the activity page and the web checkout walk their page's history with edge
// swipes, and pop once there is no earlier page; the company page's screen swipes back at once.
TEST(WebEdgeSwipe, TheActivityPageAndTheCheckoutSwipeThroughTheirHistoryAndTheCompanyPagePops) {
    struct Case {
        const char* name;
        std::function<kit::ViewController*(const QString& address)> make;
        std::function<kit::WebView*(kit::ViewController*)> web;
        bool history;
    } const cases[] = {
        {"activity page", activityPage,
         webOf<BVActivityWebViewController>, true},
        {"web checkout", webCheckout, webOf<BVMainDepositViewController>, true},
        {"company page", companyPage, webOf<BVAboutWebViewController>, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WebPage page;
        kit::ViewController* screen = c.make(bvtest::simulatorPage("/pages/bridge/").toString());
        page.navigation->pushViewController(screen, false);
        page.window->layoutIfNeeded();
        page.adopt(c.web(screen));
        ASSERT_TRUE(waitForPath(page, "/pages/bridge/"));
        page.web->load(bvtest::simulatorPage("/pages/links/"));
        ASSERT_TRUE(waitForPath(page, "/pages/links/"));
        ASSERT_TRUE(page.waitForDrawnFrame());
        QWidget* input = pageInput(page.web);
        const double y = input->height() / 2.0;

        drag(input, {4, y}, {input->width() - 60.0, y});
        if (c.history) {
            ASSERT_TRUE(bvtest::waitUntil([&] { return page.navigation->topViewController() != screen || pathOf(page) == "/pages/bridge/"; }));
            ASSERT_EQ(page.navigation->topViewController(), screen) << "popped instead of going back";
            EXPECT_TRUE(waitForPath(page, "/pages/bridge/"));
            ASSERT_TRUE(page.waitForDrawnFrame());
            drag(input, {4, y}, {input->width() - 60.0, y});
        }
        EXPECT_TRUE(bvtest::waitUntil([&] { return page.navigation->topViewController() != screen; }));
    }
}

// A web view that takes the page the engine made ahead (which started on a blank document, the
// first entry of its history) has no earlier page on its first one: the swipe from the leading
// edge and the activity page's back button leave the screen instead of showing the blank document.
TEST(WebEdgeSwipe, OnTheFirstPageOfAPageMadeAheadTheSwipeBackAndTheBackButtonLeaveTheScreen) {
    enum class Leave { Swipe, BackButton };
    struct Case {
        const char* name;
        std::function<kit::ViewController*(const QString& address)> make;
        std::function<kit::WebView*(kit::ViewController*)> web;
        Leave leave;
    } const cases[] = {
        {"activity page, swipe", activityPage,
         webOf<BVActivityWebViewController>, Leave::Swipe},
        {"activity page, back button", activityPage,
         webOf<BVActivityWebViewController>, Leave::BackButton},
        {"web checkout, swipe", webCheckout, webOf<BVMainDepositViewController>, Leave::Swipe},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WebPage page;
        // Screens one after another until one's view has the page made ahead (two entries: the
        // blank document and this page); each load gives the engine time to make the next one.
        kit::ViewController* screen = nullptr;
        for (int attempt = 0; attempt < 6 && !screen; ++attempt) {
            kit::ViewController* next = c.make(bvtest::simulatorPage("/pages/links/").toString());
            page.navigation->pushViewController(next, false);
            page.window->layoutIfNeeded();
            page.web = nullptr;  // the screen before keeps its own view
            page.adopt(c.web(next));
            ASSERT_TRUE(waitForPath(page, "/pages/links/"));
            if (page.evaluate(QStringLiteral("history.length")).value.toInt() == 2) screen = next;
            else page.navigation->popViewController(false);
        }
        ASSERT_TRUE(screen) << "no view took the page made ahead";
        ASSERT_TRUE(page.waitForDrawnFrame());
        QWidget* input = pageInput(page.web);
        ASSERT_TRUE(waitForInput(page, input));

        if (c.leave == Leave::Swipe) {
            const double y = input->height() / 2.0;
            drag(input, {4, y}, {input->width() - 60.0, y});
        } else {
            bvtest::tapOn(page.window.get(), static_cast<BaseViewController*>(screen)->xNavBar()->leftButton());
        }
        // The navigation alone is watched: the page of a screen that slides away need not answer
        // scripts in time on a loaded machine. Its address is read only to tell a failure.
        const bool left = bvtest::waitUntil([&] { return page.navigation->topViewController() != screen; });
        EXPECT_TRUE(left) << "went back to " << pathOf(page).toStdString();
    }
}
