/*
 * Shows a web page under a bar whose fill follows the page's scrolling, and answers a small set of
 * messages from that page. viewDidLoad registers the message handlers and the scroll script, lays
 * out the views and starts the load last. Scroll reports go to pageDidScroll, while the named
 * messages go to didReceiveScriptMessage, which checks what the page sent before it acts. The
 * destructor removes the same four handler names, so a handler added in one place has to be added
 * in the other.
 */
#include "account/support/pages/BVAboutWebViewController.h"

#include "base/navbar/BaseNavigationBar.h"
#include "base/display/ScreenMetrics.h"
#include "account/palette/AccountPalette.h"
#include "foundation/routing/BVOutsideRoutes.h"
#include "foundation/routing/BVURLNavigator.h"
#include "kit/app/Application.h"
#include "kit/control/ProgressView.h"
#include "kit/controller/NavigationController.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/theme/Theme.h"
#include "kit/web/WebView.h"
#include "foundation/palette/TextColors.h"

#include <QJsonObject>
#include <algorithm>

namespace {

// Must stay the same as the handler name written out in kScrollScript, or the scroll reports reach
// nobody and the bar stays clear.
const QString kScrollMessage = QStringLiteral("bvPageScroll");

// Reports the page's scroll position to the screen, which fills its bar from it.
const char* const kScrollScript =
    "window.addEventListener('scroll', function () {"
    " var h = window.webkit && window.webkit.messageHandlers && window.webkit.messageHandlers.bvPageScroll;"
    " if (h) h.postMessage(window.scrollY); }, {passive: true});";

// Gives an empty string for a body that is no object, a missing member and a member that is not
// text, so callers need one isEmpty check.
QString textMember(const QJsonValue& body, const char* key) {
    if (!body.isObject()) return {};
    const QJsonValue value = body.toObject().value(QLatin1String(key));
    return value.isString() ? value.toString() : QString();
}

} // namespace

BVAboutWebViewController::BVAboutWebViewController(QObject* parent) : BVThemedWebScreen(parent) {}

// Asks madeWebView, not webView, because webView would create a new web view during destruction if
// none had been made.
BVAboutWebViewController::~BVAboutWebViewController() {
    if (kit::WebView* web = madeWebView()) {
        for (const QString& name : {QStringLiteral("nativeBridge"), QStringLiteral("openRoute"), QStringLiteral("openEmail"), kScrollMessage})
            web->removeScriptMessageHandler(name);
    }
}

// With a bar 88 high and no inset, an offset of 22 gives 0.25 and 88 or more gives 1. A page
// pulled below its top has a negative offset and stays at 0. A bar without height counts as
// filled, which also avoids dividing by zero.
double BVAboutWebViewController::barAlpha(double offsetY, double adjustedTopInset, double barHeight) {
    if (barHeight <= 0) return 1;
    return std::clamp((offsetY + adjustedTopInset) / barHeight, 0.0, 1.0);
}

void BVAboutWebViewController::pageDidScroll(double offsetY) {
    QColor fill = GlobalPicker::supportAboutPage();
    fill.setAlphaF(float(barAlpha(offsetY, 0, navigationBarTotalHeight())));
    kit::themeBackgroundColor(xNavBar(), {fill, fill});
}

void BVAboutWebViewController::viewDidLoad() {
    BVThemedWebScreen::viewDidLoad();
    setTitle(titleStr);
    kit::WebView* web = webView();
    for (const QString& name : {QStringLiteral("nativeBridge"), QStringLiteral("openRoute"), QStringLiteral("openEmail")})
        WeakScriptMessageDelegate::install(web, name, this, this);
    QPointer<BVAboutWebViewController> self(this);
    // Any script in the page can post under this name, so a body that is not a number is ignored.
    web->addScriptMessageHandler(kScrollMessage, [self](const QJsonValue& body) {
        if (self && body.isDouble()) self->pageDidScroll(body.toDouble());
    });
    web->addUserScript(QString::fromLatin1(kScrollScript));

    // The page keeps its own light colours whatever the app's theme.
    kit::themeBackgroundColor(view(), {GlobalPicker::supportAboutPage(), GlobalPicker::supportAboutPage()});
    // Sets the clear bar now, since the script reports nothing until the first scroll.
    pageDidScroll(0);
    xNavBar()->setXtintColor({GlobalPicker::textOnLight(), GlobalPicker::textOnLight()});

    view()->addSubview(web);
    web->makeConstraints([](kit::ConstraintMaker& make) { make.edges().equalToSuperview(); });
    // The web view fills the whole screen and was added after the bar, so the bar has to be
    // brought back above it.
    xNavBar()->raise();
    view()->addSubview(progressView());
    progressView()->makeConstraints([](kit::ConstraintMaker& make) {
        make.top().equalToSuperview().offset(navigationBarTotalHeight());
        make.leading().trailing().equalToSuperview();
        make.height().equalTo(2);
    });
    // Comes last so that the handlers and the scroll script are in place before the page runs.
    startLoading();
}

void BVAboutWebViewController::didReceiveScriptMessage(const QString& name, const QJsonValue& body) {
    if (name == QLatin1String("nativeBridge")) {
        BVWebScreen::handleNativeBridge(this, name, body);
    } else if (name == QLatin1String("openRoute")) {
        const QString route = textMember(body, "route");
        // The page is outside input: only the routes links and pushes may open.
        if (route.isEmpty() || !BVOutsideRoutes::isAllowedFromOutside(route)) return;
        appNavigator().open(route, navigationController());
    } else if (name == QLatin1String("openEmail")) {
        const QString email = textMember(body, "email");
        if (email.isEmpty()) return;
        // One plain e-mail address (with or without its "mailto:"), never header fields or several
        // recipients the page adds, and only when the device has a mail app.
        const QUrl url = BVOutsideRoutes::mailtoAddress(email.startsWith(QLatin1String("mailto:")) ? email.mid(7) : email);
        if (url.isEmpty()) return;
        if (kit::Application::shared().canOpenURL(url)) kit::Application::shared().openURL(url);
    }
}

#include "moc_BVAboutWebViewController.cpp"
