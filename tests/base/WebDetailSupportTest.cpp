// The built-document support of the detail web screens: the scripts a detail web view runs, the
// lengths and escaping of built HTML, its content policy, what a tapped link does and the
// foreground reveal.
#include "base/web/BVWebDetailSupport.h"
#include "kit/app/Application.h"
#include "kit/controller/ViewController.h"
#include "kit/web/RecordingWebBackend.h"
#include "kit/web/WebView.h"
#include "kit/controller/Window.h"
#include "sys/NotificationCenter.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

// A detail web view on a recording backend, shown in a phone window.
struct DetailWebFixture {
    DetailWebFixture() {
        // The recording maker is in place only while the one view is made and the previous maker
        // goes back right after, so the lambda, which captures this, is not left behind for later
        // web views.
        auto previous = kit::WebView::setBackendMaker([this] {
            auto made = std::make_unique<kit::RecordingWebBackend>();
            // Ownership leaves with the returned pointer, so this raw one only observes.
            backend = made.get();
            return made;
        });
        web = BVWebDetail::makeDetailWebView();
        kit::WebView::setBackendMaker(previous);
        window = std::make_unique<kit::Window>(kit::DeviceProfile::phone());
        auto* root = new kit::ViewController;
        window->setRootViewController(root);
        root->view()->addSubview(web);
        web->setFrame(QRectF(0, 0, 375, 600));
        window->makeKeyAndVisible();
    }
    ~DetailWebFixture() {
        // Both handlers sit on the shared Application and a test's lambdas refer to its own local
        // lists, so they are emptied here; otherwise a later test could call into lists that are
        // gone.
        kit::Application::shared().setExternalOpener({});
        kit::Application::shared().setRouteHandler({});
    }
    kit::RecordingWebBackend* backend = nullptr;
    kit::WebView* web = nullptr;
    std::unique_ptr<kit::Window> window;
};

void post(const QString& name) { sys::NotificationCenter::defaultCenter().post(name); }

} // namespace

TEST(WebDetail, CssLengthsAreScaledShortestDecimalsAndTextIsEscaped) {
    EXPECT_EQ(BVWebDetail::cssLength(16, 375), "16.0px");
    // The second argument is a width measured against 375: 16 * 390 / 375 = 16.64, while at 375
    // itself 16 stays 16 and is still written with one decimal.
    EXPECT_EQ(BVWebDetail::cssLength(16, 390), "16.64px");
    EXPECT_EQ(BVWebDetail::cssLength(14, 390), "14.56px");
    EXPECT_EQ(BVWebDetail::cssLength(0.5, 375), "0.5px");
    // An ampersand in the text is escaped once and those brought in by the other escapes are left
    // as they are; both kinds of quote are covered, so the result also fits inside an attribute
    // value.
    EXPECT_EQ(BVWebDetail::escapeHTML("<b a=\"1\">Tom & Jerry's</b>"), "&lt;b a=&quot;1&quot;&gt;Tom &amp; Jerry&#39;s&lt;/b&gt;");
    const QString policy = BVWebDetail::contentSecurityPolicy("abc");
    EXPECT_TRUE(policy.contains("script-src 'nonce-abc';")) << policy.toStdString();
    EXPECT_TRUE(BVWebDetail::contentSecurityPolicy().contains("script-src 'none';"));
    EXPECT_NE(BVWebDetail::makeNonce(), BVWebDetail::makeNonce());
}

TEST(WebDetail, TheDetailWebViewRunsTheFixAtDocumentEndAndItsLinksNeverNavigate) {
    DetailWebFixture f;
    ASSERT_NE(f.backend, nullptr);
    // The two scripts must arrive joined as one, the callout script first and the fix last.
    ASSERT_EQ(f.backend->userScripts.size(), 1);
    EXPECT_TRUE(f.backend->userScripts.first().startsWith(BVWebDetail::noCalloutScript()));
    EXPECT_TRUE(f.backend->userScripts.first().endsWith(BVWebDetail::webViewFixScript()));

    QList<QUrl> external, routes;
    kit::Application::shared().setExternalOpener([&](const QUrl& url) { external.append(url); return true; });
    kit::Application::shared().setRouteHandler([&](const QUrl& url) { routes.append(url); return true; });
    // Every tapped link keeps the page; https goes outside, a route to the router, the rest nowhere.
    const std::pair<const char*, int> links[] = {
        {"https://pages.example/a", 1}, {"bv://account/system/notice", 2}, {"http://127.0.0.1:1/x", 0},
        {"file:///etc/passwd", 0},      {"javascript:alert(1)", 0},         {"http://pages.example/", 0},
    };
    // The number beside each link says who must receive it: 1 the opener, 2 the route handler, 0
    // neither. The host alone does not decide: pages.example is opened over https and dropped over
    // http.
    for (const auto& [link, where] : links) {
        external.clear();
        routes.clear();
        EXPECT_FALSE(f.backend->navigate(QUrl(link))) << link;
        EXPECT_EQ(external.size(), where == 1 ? 1 : 0) << link;
        EXPECT_EQ(routes.size(), where == 2 ? 1 : 0) << link;
    }
    // The page's frames still follow the web view's own policy.
    EXPECT_TRUE(f.backend->navigate(QUrl("https://pages.example/frame"), false));
    // The loop's last link left this list empty, so the frame's https address was not handed to
    // the opener.
    EXPECT_TRUE(external.isEmpty());

    // A built document loads with no origin; a base address of another kind fails at once.
    QStringList events;
    f.web->didFailNavigation = [&](const kit::WebError& error) { events << "fail " + error.text; };
    f.web->loadHTMLString("<p>x</p>");
    EXPECT_EQ(f.backend->htmls, QStringList{"<p>x</p>"});
    f.web->loadHTMLString("<p>y</p>", QUrl("file:///tmp/"));
    // Still one entry: the refused base address stops the load before the backend sees the
    // document.
    EXPECT_EQ(f.backend->htmls.size(), 1);
    EXPECT_EQ(events, QStringList{"fail unsupported URL"});
}

TEST(WebDetail, ComingBackToTheForegroundHidesThePageUntilItIsFittedAgain) {
    struct Case {
        const char* what;
        // With this set, becoming active also shows a page whose alpha is 0 although no return to
        // the foreground came before.
        bool revealTransparent;
        bool enterForeground;
        double alphaBefore;
        double alphaAfter;
    };
    const Case cases[] = {
        {"hidden on the way back, shown after the fix", false, true, 1, 1},
        {"hidden on the way back, shown after the fix (either rule)", true, true, 1, 1},
        {"active without coming back: a transparent page is shown", true, false, 0, 1},
        {"active without coming back: a transparent page stays so", false, false, 0, 0},
    };
    for (const Case& c : cases) {
        DetailWebFixture f;
        auto* reveal = new BVWebForegroundReveal(f.web, c.revealTransparent);
        f.web->setAlpha(c.alphaBefore);
        if (c.enterForeground) {
            post(kit::Application::willEnterForegroundNotification);
            EXPECT_EQ(f.web->alpha(), 0) << c.what;
            EXPECT_TRUE(reveal->pendingReveal()) << c.what;
        }
        post(kit::Application::didBecomeActiveNotification);
        // Becoming active resets the zoom and runs the fix exactly once in each case, also in the
        // last one, where the page stays transparent.
        EXPECT_EQ(f.backend->zooms, QList<double>{1.0}) << c.what;
        EXPECT_EQ(f.backend->scripts, QStringList{BVWebDetail::webViewFixScript()}) << c.what;
        EXPECT_EQ(f.web->alpha(), c.alphaAfter) << c.what;
        EXPECT_FALSE(reveal->pendingReveal()) << c.what;
    }
    // A page that is not shown is left alone.
    DetailWebFixture f;
    new BVWebForegroundReveal(f.web, true);
    // Hidden is not the same as transparent: the last case above is fitted at alpha 0, whereas
    // here neither notification changes the alpha or runs a script.
    f.web->setHidden(true);
    post(kit::Application::willEnterForegroundNotification);
    post(kit::Application::didBecomeActiveNotification);
    EXPECT_EQ(f.web->alpha(), 1);
    EXPECT_TRUE(f.backend->scripts.isEmpty());
}
