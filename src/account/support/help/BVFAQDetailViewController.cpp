#include "account/support/help/BVFAQDetailViewController.h"

#include "account/support/help/BVFAQDetailViewModel.h"
#include "account/support/help/XRCWebViewSchemeHandler.h"
#include "base/navbar/BaseNavigationBar.h"
#include "base/display/ScreenMetrics.h"
#include "base/model/SubscribeFor.h"
#include "base/screen/LoadingBinding.h"
#include "base/web/BVWebDetailSupport.h"
#include "kit/theme/Theme.h"
#include "kit/web/WebEngine.h"
#include "kit/web/WebView.h"
#include "rx/Rx.h"
#include "sys/Localization.h"
#include "foundation/palette/SurfaceColors.h"

BVFAQDetailViewController::BVFAQDetailViewController(QObject* parent) : BVBaseViewController<BVFAQDetailViewModel>(parent) {}

BVFAQDetailViewController::~BVFAQDetailViewController() = default;

kit::WebView* BVFAQDetailViewController::webView() const { return m_webView; }

void BVFAQDetailViewController::viewDidLoad() {
    BVBaseViewController<BVFAQDetailViewModel>::viewDidLoad();
    xNavBar()->setHidden(navigationController() == nullptr);
    kit::themeBackgroundColor(view(), GlobalPicker::themeBackgroundPage());
    setTitle(sys::localized(QStringLiteral("问题详情")));
    m_webView = BVWebDetail::makeDetailWebView();
    // Links of an article open inside it, as far as the web view lets them.
    m_webView->decideNavigation = {};
    // The article's own pictures ("customscheme://...") come through the file cache.
    kit::WebEngine::setSchemeHandler(QString::fromLatin1(XRCWebViewSchemeHandler::scheme), m_webView, std::make_shared<XRCWebViewSchemeHandler>());
    view()->addSubview(m_webView);
    // An activation without a foreground entry first leaves the page as it is.
    m_reveal = new BVWebForegroundReveal(m_webView, false);
    bindViewModel();
}

void BVFAQDetailViewController::bindViewModel() {
    BVFAQDetailViewModel& vm = viewModel();
    // The error view covers the page, which was laid over it when the view loaded.
    LoadingBinding coverAndErrors;
    coverAndErrors.overlay = false;
    bindLoadingViews(this, vm, coverAndErrors);
    const auto output = vm.transform({m_getData.asObservable(), rx::just(id)});
    subscribeFor(m_webView.data(), output.htmlString, [](kit::WebView& web, const QString& html) { web.loadHTMLString(html); });
    m_getData.onNext(id);
}

void BVFAQDetailViewController::viewDidLayoutSubviews() {
    BVBaseViewController<BVFAQDetailViewModel>::viewDidLayoutSubviews();
    if (!m_webView) return;
    const QRectF bounds = view()->bounds();
    const double top = xNavBar()->isHidden() ? 0 : navigationBarTotalHeight();
    m_webView->setFrame(QRectF(0, top, bounds.width(), bounds.height() - top));
    // A new width (a turn of the device) fits the page anew.
    if (m_laidOutWidth > 0 && m_laidOutWidth != bounds.width()) {
        m_webView->resetPageZoom();
        m_webView->evaluateJavaScript(BVWebDetail::webViewFixScript());
    }
    m_laidOutWidth = bounds.width();
}

#include "moc_BVFAQDetailViewController.cpp"
