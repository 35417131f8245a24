#include "home/messages/BVMessageDetailViewController.h"

#include "foundation/palette/SurfaceColors.h"
#include "home/messages/BVMessageDetailViewModel.h"
#include "home/messages/BVNoticeDetailViewModel.h"

#include "base/model/BVHasDisposeBag.h"
#include "base/navbar/BaseNavigationBar.h"
#include "base/display/ScreenMetrics.h"
#include "base/screen/LoadingBinding.h"
#include "base/web/BVWebDetailSupport.h"
#include "kit/theme/Theme.h"
#include "kit/web/WebView.h"
#include "rx/Rx.h"
#include "sys/Localization.h"

#include <QDebug>

template <class VM>
void BVDetailPageController<VM>::viewDidLoad() {
    BVBaseViewController<VM>::viewDidLoad();
    const bool inNavigation = this->navigationController() != nullptr;
    const bool showsBar = !m_options.previewOnly && (inNavigation || m_options.barWithoutNavigation);
    this->xNavBar()->setHidden(!showsBar);
    kit::themeBackgroundColor(this->view(), GlobalPicker::themeBackgroundPage());
    this->setTitle(sys::localized(m_options.title));
    if (!m_didSetupWebView) {
        m_didSetupWebView = true;
        m_webView = BVWebDetail::makeDetailWebView({!m_options.previewOnly});
        this->view()->addSubview(m_webView);
        // The bar stays on top, so that the error view, shown just below it, covers the page.
        this->view()->bringSubviewToFront(this->xNavBar());
        if (!m_options.previewOnly) new BVWebForegroundReveal(m_webView, m_options.revealTransparent);
    }

    VM& vm = this->viewModel();
    rx::DisposeBag& bag = objectDisposeBag(this);
    const auto output = vm.transform({m_getData.asObservable(), rx::just(id)});
    QPointer<kit::WebView> web = m_webView;
    bag.insert(output.htmlString.subscribe([web](const QString& html) {
        if (web) web->loadHTMLString(html);
    }));
    bindLoadingViews(this, vm, {.overlay = false, .raiseErrorView = false});
    m_getData.onNext(id);
}

template <class VM>
void BVDetailPageController<VM>::viewDidLayoutSubviews() {
    BVBaseViewController<VM>::viewDidLayoutSubviews();
    if (!m_webView) return;
    const QRectF bounds = this->view()->bounds();
    const bool barShown = !this->xNavBar()->isHidden();
    const double top = barShown ? navigationBarTotalHeight() : 0;
    m_webView->setFrame(QRectF(0, top, bounds.width(), bounds.height() - top));
    // A new width (a turn of the device) fits the page anew.
    if (m_options.resetOnResize && m_laidOutWidth > 0 && m_laidOutWidth != bounds.width()) {
        m_webView->resetPageZoom();
        m_webView->evaluateJavaScript(BVWebDetail::webViewFixScript());
    }
    m_laidOutWidth = bounds.width();
}

template class BVDetailPageController<BVMessageDetailViewModel>;
template class BVDetailPageController<BVNoticeDetailViewModel>;

namespace {

BVDetailPageOptions messageDetailOptions() {
    BVDetailPageOptions options;
    options.title = QStringLiteral("消息详情");
    return options;
}

} // namespace

BVMessageDetailViewController::BVMessageDetailViewController(QObject* parent)
    : BVDetailPageController<BVMessageDetailViewModel>(messageDetailOptions(), parent) {}

#include "moc_BVMessageDetailViewController.cpp"
