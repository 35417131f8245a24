/*
 * Loads a themed web page into a screen's web view, shows its progress on a thin bar, and answers
 * the page's script messages. loadThemedPage builds the address from the current theme and
 * language and hands it to the web view if isAllowedPageAddress accepts it. Progress then arrives
 * through the callbacks that bindProgress installed, so bind before loading or the start of the
 * navigation is missed. Messages travel from the handler set by install, through the weak
 * delegate, to the screen; handleNativeBridge is the shared reply for them.
 */
#include "base/web/BVWebScreenSupport.h"
#include "base/display/ScreenMetrics.h"
#include "foundation/palette/TextColors.h"

#include "foundation/BVLanguageManager.h"
#include "foundation/formatting/TextHelpers.h"
#include "kit/control/ProgressView.h"
#include "kit/controller/NavigationController.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/theme/Theme.h"
#include "kit/web/WebView.h"
#include "sys/Dispatch.h"

#include <QDebug>
#include <QHostAddress>
#include <QJsonObject>
#include <memory>

WeakScriptMessageDelegate::WeakScriptMessageDelegate(QObject* screen, BVScriptMessageHandler* scriptDelegate)
    : m_screen(screen), m_scriptDelegate(scriptDelegate) {}

void WeakScriptMessageDelegate::didReceiveScriptMessage(const QString& name, const QJsonValue& body) const {
    // m_scriptDelegate is a raw pointer to the same object as m_screen, so the QPointer decides
    // whether it may still be used. Passing two different objects to the constructor would break
    // that link.
    if (m_screen) m_scriptDelegate->didReceiveScriptMessage(name, body);
}

void WeakScriptMessageDelegate::install(kit::WebView* webView, const QString& name, QObject* screen, BVScriptMessageHandler* scriptDelegate) {
    auto delegate = std::make_shared<WeakScriptMessageDelegate>(screen, scriptDelegate);
    // The lambda shares ownership of the delegate, which therefore lives as long as the registered
    // handler. It holds no strong reference to the screen.
    webView->addScriptMessageHandler(name, [delegate, name](const QJsonValue& body) { delegate->didReceiveScriptMessage(name, body); });
}

kit::ProgressView* makeWebProgressView() {
    auto* bar = new kit::ProgressView;
    // The half-full value is not seen while the bar is hidden; once bound, the callbacks set the
    // progress themselves.
    bar->setProgress(0.5);
    bar->setProgressTintColor(GlobalPicker::themeBlueColor());
    bar->setTrackTintColor(Qt::transparent);
    bar->setHidden(true);
    return bar;
}

namespace BVWebScreen {

QString themeName() { return kit::Theme::index() != 0 ? QStringLiteral("light") : QStringLiteral("dark"); }

QString pageAddress(const QString& baseUrl, const QString& theme, const QString& lang) {
    return appendingQueryItems(baseUrl, {{QStringLiteral("theme"), theme}, {QStringLiteral("lang"), lang}});
}

bool isAllowedPageAddress(const QUrl& url) {
    if (!url.isValid() || url.host().isEmpty()) return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https")) return true;
    if (scheme != QLatin1String("http")) return false;
    const QString host = url.host().toLower();
    return host == QLatin1String("localhost") || QHostAddress(host).isLoopback();
}

bool loadThemedPage(kit::WebView* webView, const QString& baseUrl) {
    if (!webView || baseUrl.isEmpty()) return false;
    const QString address = pageAddress(baseUrl, themeName(), BVLanguageManager::shared().currentLanguage());
    // StrictMode makes a malformed address invalid instead of repairing it, so the check below
    // rejects it.
    const QUrl url(address, QUrl::StrictMode);
    // Page addresses also come from links and pushes: only an encrypted page, or this machine's.
    if (!isAllowedPageAddress(url)) {
        qDebug().noquote() << QStringLiteral("web page not loaded: %1").arg(address);
        return false;
    }
    webView->load(url, 15000, kit::WebCachePolicy::reloadIgnoringLocalCacheData);
    // True means that the load was started; its success or failure is reported later through the
    // web view's callbacks.
    return true;
}

// Each handler is assigned, which replaces whatever the web view held in that slot. Code that sets
// one of these four callbacks afterwards takes over that part of the bar's behaviour.
void bindProgress(kit::WebView* webView, kit::ProgressView* bar) {
    QPointer<kit::ProgressView> weakBar(bar);
    auto resetLater = [weakBar] {
        sys::Dispatch::mainAfter(250, [weakBar] {
            // The bar can be destroyed during the 250 ms wait, so it is tested again here and not
            // just when the reset is scheduled.
            if (!weakBar) return;
            weakBar->setProgress(0, false);
            weakBar->setHidden(true);
        });
    };
    webView->estimatedProgressChanged = [weakBar, resetLater](double p) {
        if (!weakBar) return;
        weakBar->setHidden(p >= 1);
        weakBar->setProgress(p, true);
        if (p >= 1) resetLater();
    };
    webView->didStartProvisionalNavigation = [weakBar] {
        if (!weakBar) return;
        weakBar->setHidden(false);
        // Jumps to empty without animation, so the bar does not slide back from the previous
        // load's value.
        weakBar->setProgress(0, false);
    };
    webView->didFinishNavigation = [weakBar, resetLater] {
        if (!weakBar) return;
        weakBar->setProgress(1, true);
        resetLater();
    };
    webView->didFailNavigation = [weakBar](const kit::WebError&) {
        if (!weakBar) return;
        weakBar->setProgress(0, false);
        weakBar->setHidden(true);
    };
}

bool isIgnoredLoadError(const kit::WebError& error) {
    using Kind = kit::WebError::Kind;
    return error.kind == Kind::Cancelled || error.kind == Kind::UnsupportedURL || error.kind == Kind::Interrupted;
}

bool isOpenTrade(const QString& name, const QJsonValue& body) {
    if (name != QLatin1String("nativeBridge")) return false;
    const QString openTrade = QStringLiteral("openTrade");
    if (body.isString()) return body.toString() == openTrade;
    if (!body.isObject()) return false;
    // The type is tested before comparing: {"action": "openTrade"} matches, while a missing or
    // numeric action does not.
    const QJsonValue action = body.toObject().value(QStringLiteral("action"));
    return action.isString() && action.toString() == openTrade;
}

void handleNativeBridge(kit::ViewController* screen, const QString& name, const QJsonValue& body) {
    if (!screen || !isOpenTrade(name, body)) return;
    if (kit::NavigationController* navigation = screen->navigationController()) navigation->popViewController(true);
}

void placeUnderBar(kit::View* root, kit::WebView* webView, kit::ProgressView* bar) {
    root->addSubview(webView);
    // Both views join the root before any constraints are made, because these refer to the
    // superview and to the page's top edge. The bar is added second so that it lies over the page.
    root->addSubview(bar);
    webView->makeConstraints([](kit::ConstraintMaker& make) {
        make.top().equalToSuperview().offset(navigationBarTotalHeight());
        make.leading().trailing().bottom().equalToSuperview();
    });
    bar->makeConstraints([webView](kit::ConstraintMaker& make) {
        make.top().equalTo(webView->anchors().top());
        make.leading().trailing().equalToSuperview();
        make.height().equalTo(2);
    });
}

} // namespace BVWebScreen
