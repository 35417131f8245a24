// A document the app builds, shown by the detail web view on the real engine: the scripts it runs
// at document end, its content policy and its links.
#include "WebFixture.h"

#include "base/web/BVWebDetailSupport.h"
#include "kit/app/Application.h"
#include "kit/layout/ConstraintMaker.h"
#include "support/TestSupport.h"

#include <QCoreApplication>

using bvtest::WebPage;

namespace {

// The detail web view in the plain one's place, its finished loads noted as "finish".
void useDetailWebView(WebPage& page) {
    // Deleting the fixture's view also drops the callbacks set on it, so this has to be called
    // before a test sets callbacks of its own or loads anything.
    delete page.web.data();
    page.web = BVWebDetail::makeDetailWebView();
    page.screen->view()->addSubview(page.web);
    // The edges refer to the superview, so the view must have been added to it first.
    page.web->makeConstraints([](kit::ConstraintMaker& make) { make.edges().equalToSuperview(); });
    page.web->didFinishNavigation = [&page] { page.events << "finish"; };
}

} // namespace

TEST(WebDetail, ABuiltDocumentRunsTheFixAndItsNonceScriptOnlyAndATappedLinkKeepsThePage) {
    WebPage page;
    useDetailWebView(page);
    // Failures are noted too, so the wait below ends on either outcome and the comparison after it
    // shows the error's text.
    page.web->didFailNavigation = [&page](const kit::WebError& error) { page.events << "fail " + error.text; };
    page.window->layoutIfNeeded();

    QList<QUrl> external;
    // The opener is shared by the whole application and refers to this test's local list, which is
    // why the last line clears it.
    kit::Application::shared().setExternalOpener([&](const QUrl& url) { external.append(url); return true; });
    // The same nonce goes into the policy and onto the first script. The second script has none
    // and the image's handler is inline, so the policy should stop both; the image's source "x" is
    // there to fail and set the handler off. All three arguments are filled in by one arg() call,
    // so a percent sign inside one is not taken for a place to fill.
    const QString nonce = BVWebDetail::makeNonce();
    const QString html = QStringLiteral("<!DOCTYPE html><html><head><meta charset=\"UTF-8\">%1</head><body>"
                                        "<p id=\"text\">%2</p><a id=\"out\" href=\"https://pages.example/out\" style=\"display:block;height:80px\">out</a>"
                                        "<script nonce=\"%3\">window.nonceRan = 1;</script><script>window.strayRan = 1;</script>"
                                        "<img id=\"img\" src=\"x\" onerror=\"window.handlerRan = 1\"></body></html>")
                             .arg(BVWebDetail::contentSecurityPolicyMeta(nonce), BVWebDetail::escapeHTML("<b>&'\""), nonce);
    page.web->loadHTMLString(html);
    ASSERT_TRUE(bvtest::waitUntil([&] { return !page.events.isEmpty(); }, 15000)) << "the page's load ended";
    ASSERT_EQ(page.events, QStringList{"finish"});

    // The characters come back as plain text. Unescaped, "<b>" would have become an element and be
    // missing from the text.
    EXPECT_EQ(page.evaluate("document.getElementById('text').textContent").value.toString(), "<b>&'\"");
    // The markup above contains neither this style element nor a viewport tag; both are added by
    // the view's own scripts, which run in spite of the policy.
    EXPECT_EQ(page.evaluate("document.getElementById('__bv_webview_fix_style__') !== null").value.toBool(), true);
    EXPECT_EQ(page.evaluate("document.querySelector('meta[name=viewport]').content").value.toString(),
              "width=device-width, initial-scale=1.0, maximum-scale=1.0, user-scalable=no, viewport-fit=cover");
    EXPECT_EQ(page.evaluate("window.nonceRan === 1").value.toBool(), true);
    // Asking for the type gives "undefined" for a variable that was never set, so each check shows
    // that its script did not run.
    EXPECT_EQ(page.evaluate("typeof window.strayRan").value.toString(), "undefined");
    EXPECT_EQ(page.evaluate("typeof window.handlerRan").value.toString(), "undefined");

    // Kept for comparison after the tap: the link reaching the opener does not by itself show that
    // the page stayed.
    const QString before = page.evaluate("location.href").value.toString();
    ASSERT_TRUE(page.tap("#out"));
    EXPECT_TRUE(bvtest::waitUntil([&] { return !external.isEmpty(); }, 15000)) << "the tapped link went to the outside opener";
    EXPECT_EQ(external, QList<QUrl>{QUrl("https://pages.example/out")});
    EXPECT_EQ(page.evaluate("location.href").value.toString(), before);
    EXPECT_EQ(page.evaluate("document.getElementById('text') !== null").value.toBool(), true);
    kit::Application::shared().setExternalOpener({});
}

// A document that moves itself (a refresh in the server's body, a script-free redirect) asks for
// the new address on its own: nothing is opened outside and the page stays, as only a tapped link
// leaves the app.
TEST(WebDetail, ADocumentThatMovesItselfOpensNothingOutside) {
    WebPage page;
    useDetailWebView(page);
    page.window->layoutIfNeeded();
    QList<QUrl> asked;
    // The view's own decision is copied before it is wrapped, and the wrapper returns its answer,
    // so the test only listens. Calling the member from inside the wrapper instead would call the
    // wrapper again without end.
    const auto decide = page.web->decideNavigation;
    page.web->decideNavigation = [&asked, decide](const QUrl& url) {
        asked.append(url);
        return decide(url);
    };
    QList<QUrl> external;
    kit::Application::shared().setExternalOpener([&](const QUrl& url) { external.append(url); return true; });
    const QString html = QStringLiteral("<!DOCTYPE html><html><head><meta charset=\"UTF-8\">%1</head><body>"
                                        "<p id=\"text\">article</p><meta http-equiv=\"refresh\" content=\"0;url=https://pages.example/moved\"></body></html>")
                             .arg(BVWebDetail::contentSecurityPolicyMeta());
    page.web->loadHTMLString(html);
    // The wait is for the request to move, not for the load to finish, since the refresh may come
    // at any time around that.
    ASSERT_TRUE(bvtest::waitUntil([&] { return !asked.isEmpty(); }, 15000)) << "the document asked to move";
    // Being the first address noted, it also shows that loading the string itself does not pass
    // through this decision.
    EXPECT_EQ(asked.first(), QUrl("https://pages.example/moved"));
    // Gives anything queued by the decision its turn, so that an opener called a moment later
    // would still be caught by the next check.
    QCoreApplication::processEvents();
    EXPECT_TRUE(external.isEmpty()) << "opened outside without a tap: " << external.value(0).toString().toStdString();
    EXPECT_EQ(page.evaluate("document.getElementById('text') !== null").value.toBool(), true);
    kit::Application::shared().setExternalOpener({});
}
