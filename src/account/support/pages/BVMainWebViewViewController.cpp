#include "account/support/pages/BVMainWebViewViewController.h"

#include "base/display/ScreenMetrics.h"
#include "base/web/BVWebScreenSupport.h"
#include "foundation/palette/SurfaceColors.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/theme/Theme.h"
#include "kit/web/WebView.h"

#include <QDebug>

BVMainWebViewViewController::BVMainWebViewViewController(QObject* parent) : BaseViewController(parent) {}

BVMainWebViewViewController::~BVMainWebViewViewController() {
    if (m_webView) m_webView->didFinishNavigation = {};
}

kit::WebView* BVMainWebViewViewController::showWebView() {
    if (m_webView) return m_webView;
    m_webView = new kit::WebView;
    kit::themeBackgroundColor(m_webView, GlobalPicker::themeBackgroundPage());
    // An outside page gets nothing of the app: links with a target and window.open open no window,
    // its alerts show nothing, and no link or frame of it reaches an app route.
    m_webView->setOpensNewWindowRequests(false);
    m_webView->setShowsScriptDialogs(false);
    m_webView->setOpensAppRoutes(false);
    view()->addSubview(m_webView);
    m_webView->makeConstraints([](kit::ConstraintMaker& make) {
        make.top().equalToSuperview().offset(navigationBarTotalHeight());
        make.leading().trailing().bottom().equalToSuperview();
    });
    QPointer<BVMainWebViewViewController> self(this);
    m_webView->didFinishNavigation = [self] {
        if (self) self->didFinishNavigation();
    };
    return m_webView;
}

void BVMainWebViewViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    kit::WebView* web = showWebView();
    const QUrl address(url, QUrl::StrictMode);
    // The address comes from servers, links and pushes: only an encrypted page, or this machine's.
    if (!BVWebScreen::isAllowedPageAddress(address)) {
        if (!url.isEmpty()) qDebug().noquote() << QStringLiteral("web page not loaded: %1").arg(url);
        return;
    }
    web->load(address, 60000, kit::WebCachePolicy::useProtocolCachePolicy);
}

void BVMainWebViewViewController::didFinishNavigation() {
    QPointer<BVMainWebViewViewController> self(this);
    m_webView->evaluateJavaScript(QStringLiteral("document.title"), [self](const QJsonValue& result, const QString&) {
        if (self) self->setTitle(result.isString() ? result.toString() : QString());
    });
    m_webView->evaluateJavaScript(QStringLiteral("document.getElementsByClassName('header')[0].style.display='none'"));
}

#include "moc_BVMainWebViewViewController.cpp"
