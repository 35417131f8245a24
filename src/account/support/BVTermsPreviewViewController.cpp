#include "account/support/BVTermsPreviewViewController.h"

#include "base/alert/BVErrorView.h"
#include "base/model/BVHasDisposeBag.h"
#include "base/progress/BVLoading.h"
#include "base/display/ScreenMetrics.h"
#include "foundation/GlobalPicker.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/theme/Theme.h"
#include "kit/web/WebView.h"
#include "rx/Rx.h"

BVTermsPreviewViewController::BVTermsPreviewViewController(QObject* parent) : BVBaseViewController<BVTermsPreviewViewModel>(parent) {}

BVTermsPreviewViewController::~BVTermsPreviewViewController() = default;

kit::WebView* BVTermsPreviewViewController::webView() const { return m_webView; }

void BVTermsPreviewViewController::viewDidLoad() {
    BVBaseViewController<BVTermsPreviewViewModel>::viewDidLoad();
    kit::themeBackgroundColor(view(), GlobalPicker::themeBackgroundPage());
    m_webView = new kit::WebView;
    m_webView->setBackgroundColor(Qt::transparent);
    view()->addSubview(m_webView);
    m_webView->makeConstraints([](kit::ConstraintMaker& make) {
        make.top().equalToSuperview().offset(navigationBarTotalHeight());
        make.leading().trailing().bottom().equalToSuperview();
    });

    BVTermsPreviewViewModel& vm = viewModel();
    rx::DisposeBag& bag = objectDisposeBag(this);
    QPointer<BVTermsPreviewViewController> self(this);
    QPointer<kit::View> host(view());
    bag.insert(vm.loading.asDriver().drive([host](bool loading) {
        if (host) BVLoading::loadingBinder(host, loading);
    }));
    bag.insert(vm.error.asDriver().drive([self](const rx::Error&) {
        if (self) self->errorView()->showBelowNavigationBar();
    }));
    const auto output = vm.transform({id});
    QPointer<kit::WebView> web = m_webView;
    bag.insert(output.htmlString.subscribe([web](const QString& html) {
        if (web) web->loadHTMLString(html);
    }));
    bag.insert(output.title.subscribe([self](const QString& title) {
        if (self) self->setTitle(title);
    }));
}

#include "moc_BVTermsPreviewViewController.cpp"
