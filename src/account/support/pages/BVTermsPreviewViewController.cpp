/*
 * Shows the HTML document and the title that BVTermsPreviewViewModel produces. viewDidLoad builds
 * the web view first, then binds the loading and error views, and calls transform after that,
 * because transform itself starts the first request. The id has to be set before the view loads,
 * as it is read once there.
 */
#include "account/support/pages/BVTermsPreviewViewController.h"

#include "account/support/pages/BVTermsPreviewViewModel.h"
#include "base/display/ScreenMetrics.h"
#include "base/model/SubscribeFor.h"
#include "base/screen/LoadingBinding.h"
#include "foundation/palette/SurfaceColors.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/theme/Theme.h"
#include "kit/web/WebView.h"
#include "rx/Rx.h"

BVTermsPreviewViewController::BVTermsPreviewViewController(QObject* parent) : BVBaseViewController<BVTermsPreviewViewModel>(parent) {}

BVTermsPreviewViewController::~BVTermsPreviewViewController() = default;

// Null until viewDidLoad has run.
kit::WebView* BVTermsPreviewViewController::webView() const { return m_webView; }

void BVTermsPreviewViewController::viewDidLoad() {
    BVBaseViewController<BVTermsPreviewViewModel>::viewDidLoad();
    kit::themeBackgroundColor(view(), GlobalPicker::themeBackgroundPage());
    m_webView = new kit::WebView;
    // The document's own background is transparent too, so the themed colour of the screen's view
    // shows through both.
    m_webView->setBackgroundColor(Qt::transparent);
    m_webView->setOpensNewWindowRequests(false);
    m_webView->setShowsScriptDialogs(false);
    view()->addSubview(m_webView);
    m_webView->makeConstraints([](kit::ConstraintMaker& make) {
        make.top().equalToSuperview().offset(navigationBarTotalHeight());
        make.leading().trailing().bottom().equalToSuperview();
    });

    BVTermsPreviewViewModel& vm = viewModel();
    // The error view covers the page, which was laid over it above.
    LoadingBinding coverAndErrors;
    coverAndErrors.overlay = false;
    bindLoadingViews(this, vm, coverAndErrors);
    const auto output = vm.transform({id});
    // The first value is an empty string, so the web view is given an empty document until the
    // record arrives.
    subscribeFor(m_webView.data(), output.htmlString, [](kit::WebView& web, const QString& html) { web.loadHTMLString(html); });
    subscribeFor(this, output.title, [](BVTermsPreviewViewController& screen, const QString& title) { screen.setTitle(title); });
}

#include "moc_BVTermsPreviewViewController.cpp"
