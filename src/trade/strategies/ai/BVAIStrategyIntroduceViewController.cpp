/*
 * Loads one web page under the navigation bar and keeps it in step with the app's theme.
 * viewDidLoad runs a fixed sequence: take the base address from the configuration, place the
 * views, bind the progress bar, load, then listen for theme changes. Both views are created on
 * first use and held by guarded pointers, so code that must not create one tests the member
 * instead of calling the accessor.
 */
#include "trade/strategies/ai/BVAIStrategyIntroduceViewController.h"

#include "base/model/BVHasDisposeBag.h"
#include "foundation/BVLanguageManager.h"
#include "foundation/formatting/TextHelpers.h"
#include "foundation/keys/BVNotificationName.h"
#include "foundation/models/home/BVWebViewUrlConfig.h"
#include "foundation/stores/BVAppInfoStore.h"
#include "kit/control/ProgressView.h"
#include "kit/web/WebView.h"
#include "network/BVTokenAddress.h"
#include "rx/Rx.h"
#include "sys/Localization.h"
#include "sys/NotificationCenter.h"

#include <QDebug>

BVAIStrategyIntroduceViewController::BVAIStrategyIntroduceViewController(QObject* parent) : BaseViewController(parent) {}

BVAIStrategyIntroduceViewController::~BVAIStrategyIntroduceViewController() {
    // Tests the member, since webView() would build a new view here. It is null when the view was
    // never made or is already deleted; otherwise the progress callback and the message handler
    // are detached, so that a web view which outlives this screen no longer calls into it.
    if (m_webView) {
        m_webView->estimatedProgressChanged = {};
        m_webView->removeScriptMessageHandler(QStringLiteral("nativeBridge"));
    }
}

kit::WebView* BVAIStrategyIntroduceViewController::webView() {
    if (m_webView) return m_webView;
    m_webView = new kit::WebView;
    m_webView->setBackgroundColor(Qt::transparent);
    // Installed at creation, so the bridge is in place before any page can load in this view.
    WeakScriptMessageDelegate::install(m_webView, QStringLiteral("nativeBridge"), this, this);
    return m_webView;
}

kit::ProgressView* BVAIStrategyIntroduceViewController::progressView() {
    if (!m_progressView) m_progressView = makeWebProgressView();
    return m_progressView;
}

void BVAIStrategyIntroduceViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitle(sys::localized(QStringLiteral("AI形态")));
    QPointer<BVAIStrategyIntroduceViewController> self(this);
    // The relay answers at once, so a configuration already loaded is here before the page loads.
    objectDisposeBag(this).insert(BVAppInfoStore::shared().webUrlConfigs().asObservable().subscribe(
        [self](const std::optional<BVWebViewUrlConfig>& config) {
            // Only stores the address: a configuration that arrives later changes baseUrl() but
            // starts no load.
            if (self && config) self->m_baseUrl = config->aiPattern.url;
        }));
    setupUI();
    // Bound before the load starts, so the bar can follow it from the beginning.
    BVWebScreen::bindProgress(webView(), progressView());
    loadPage();
    objectDisposeBag(this).insert(sys::NotificationCenter::defaultCenter().observe(BVNotificationName::ThemeUpdateNotification).subscribe(
        [self](const sys::Notification&) {
            if (self) self->applyTheme();
        }));
}

void BVAIStrategyIntroduceViewController::setupUI() {
    BVWebScreen::placeUnderBar(view(), webView(), progressView());
}

QString BVAIStrategyIntroduceViewController::pageAddress(const QString& baseUrl, const QString& index, const QString& theme, const QString& lang) {
    // The path is appended as it is, so the base has to bring its own closing slash: index "3"
    // adds "detail/icon_3", an empty index adds nothing.
    const QString path = index.isEmpty() ? QString() : QStringLiteral("detail/icon_") + index;
    return BVWebScreen::pageAddress(baseUrl + path, theme, lang);
}

void BVAIStrategyIntroduceViewController::loadPage() {
    const QString address = pageAddress(m_baseUrl, m_index, BVWebScreen::themeName(), BVLanguageManager::shared().currentLanguage());
    // StrictMode makes a malformed address invalid instead of repairing it. While no configuration
    // has arrived the base is empty, the address has no host, and the check below ends the load.
    const QUrl url(address, QUrl::StrictMode);
    // Only an encrypted page, or the local simulator's, is shown.
    if (!url.isValid() || url.host().isEmpty() || !BVTokenAddress::isAllowed(url, QLatin1String("https"), QLatin1String("http"))) {
        qDebug().noquote() << QStringLiteral("AI pattern page not loaded: %1").arg(address);
        return;
    }
    webView()->load(url, 15000, kit::WebCachePolicy::reloadIgnoringLocalCacheData);
}

void BVAIStrategyIntroduceViewController::applyTheme() {
    // The name stands inside a single-quoted script string, so it must not contain a quote or a
    // backslash.
    webView()->evaluateJavaScript(QStringLiteral("window.setTheme('%1')").arg(BVWebScreen::themeName()));
}

void BVAIStrategyIntroduceViewController::didReceiveScriptMessage(const QString& name, const QJsonValue& body) {
    BVWebScreen::handleNativeBridge(this, name, body);
}

#include "moc_BVAIStrategyIntroduceViewController.cpp"
