#include "home/news/BVHomeNewsDetailsViewController.h"

#include "base/BVErrorView.h"
#include "base/BVHasDisposeBag.h"
#include "base/BVLoading.h"
#include "base/BaseNavigationBar.h"
#include "base/ScreenMetrics.h"
#include "base/web/BVWebDetailSupport.h"
#include "foundation/GlobalPicker.h"
#include "kit/theme/Theme.h"
#include "kit/web/WebView.h"
#include "rx/Rx.h"
#include "sys/Localization.h"

BVHomeNewsDetailsViewController::BVHomeNewsDetailsViewController(QObject* parent) : BVBaseViewController<BVHomeNewsDetailsViewModel>(parent) {}

BVHomeNewsDetailsViewController::~BVHomeNewsDetailsViewController() = default;

void BVHomeNewsDetailsViewController::viewDidLoad() {
    BVBaseViewController<BVHomeNewsDetailsViewModel>::viewDidLoad();
    kit::themeBackgroundColor(view(), GlobalPicker::themeBackgroundPage());
    m_webView = BVWebDetail::makeDetailWebView();
    view()->addSubview(m_webView);
    new BVWebForegroundReveal(m_webView, true);

    BVHomeNewsDetailsViewModel& vm = viewModel();
    rx::DisposeBag& bag = objectDisposeBag(this);
    rx::PublishSubject<rx::Unit> getData;
    const auto output = vm.transform({getData.asObservable(), id});
    QPointer<kit::WebView> web = m_webView;
    bag.insert(output.htmlString.subscribe([web](const QString& html) {
        if (web) web->loadHTMLString(html);
    }));
    QPointer<kit::View> host(view());
    bag.insert(vm.loading.asDriver().drive([host](bool loading) {
        if (host) BVLoading::loadingBinder(host, loading);
    }));
    QPointer<BVHomeNewsDetailsViewController> weak(this);
    bag.insert(vm.error.asDriver().drive([weak](const rx::Error&) {
        if (weak) weak->errorView()->showBelowNavigationBar();
    }));
    getData.onNext(rx::Unit());
}

void BVHomeNewsDetailsViewController::viewDidLayoutSubviews() {
    BVBaseViewController<BVHomeNewsDetailsViewModel>::viewDidLayoutSubviews();
    if (!m_webView) return;
    const double top = xNavBar()->isHidden() ? 0 : navigationBarTotalHeight();
    m_webView->setFrame(QRectF(0, top, view()->bounds().width(), view()->bounds().height() - top));
}

#include "moc_BVHomeNewsDetailsViewController.cpp"
