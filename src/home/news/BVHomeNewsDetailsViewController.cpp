#include "home/news/BVHomeNewsDetailsViewController.h"

#include "base/alert/BVErrorView.h"
#include "base/model/BVHasDisposeBag.h"
#include "base/model/ErrorTracker.h"
#include "base/model/SubscribeFor.h"
#include "base/progress/BVProgressHUD.h"
#include "base/navbar/BaseNavigationBar.h"
#include "base/display/ScreenMetrics.h"
#include "base/capture/ViewSnapshots.h"
#include "base/screen/LoadingBinding.h"
#include "base/share/BVCalendarShareV2ViewController.h"
#include "base/share/BVShareCodeView.h"
#include "base/share/BVShareLogoView.h"
#include "base/web/BVWebDetailSupport.h"
#include "base/button/BVShareButton.h"
#include "foundation/routing/BVURLNavigator.h"
#include "home/news/BVHomeNewsDetailsViewModel.h"
#include "kit/anim/Clock.h"
#include "kit/control/Button.h"
#include "kit/image/Image.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/theme/Theme.h"
#include "kit/web/WebView.h"
#include "network/BVAPISession.h"
#include "rx/Rx.h"
#include "sys/Localization.h"
#include "foundation/palette/SurfaceColors.h"

#include <QDebug>

namespace {

// Design lengths of the article's shared picture, scaled to the screen width where used.
struct ArticleShareStyle {
    double logoStripHeight = 62;
    double codeStripGap = 16;    // between the hidden strips
    double codeStripHeight = 104;
    double pageBottomExtra = 16; // the room added under the page's measured content
};
constexpr ArticleShareStyle kArticleShare{};

} // namespace

BVHomeNewsDetailsViewController::BVHomeNewsDetailsViewController(QObject* parent) : BVBaseViewController<BVHomeNewsDetailsViewModel>(parent) {}

BVHomeNewsDetailsViewController::~BVHomeNewsDetailsViewController() = default;

void BVHomeNewsDetailsViewController::viewDidLoad() {
    BVBaseViewController<BVHomeNewsDetailsViewModel>::viewDidLoad();
    // The article's page is white in the light theme, its bar too.
    kit::themeBackgroundColor(view(), GlobalPicker::themeBackgroundBase());
    kit::themeBackgroundColor(xNavBar(), GlobalPicker::themeBackgroundBase());
    setTitle(sys::localized(QStringLiteral("新闻详情")));
    m_shareButton = addShareButton(xNavBar()->contentView());
    m_shareButton->setHidden(true);
    // Share taps: the first at once; those within the next half second pass as one when it ends.
    QPointer<BVHomeNewsDetailsViewController> sharing(this);
    objectDisposeBag(this).insert(m_shareButton->tap().throttle(rx::Duration(500), kit::Clock::scheduler()).subscribe([sharing](const rx::Unit&) {
        if (sharing) sharing->shareAction();
    }));
    // The strips of the shared picture are never seen on screen: the page's engine view may draw
    // under its siblings, so they stay hidden but while a capture draws them.
    m_headerView = new BVShareLogoView;
    m_codeView = new BVShareCodeView;
    m_headerView->setHidden(true);
    m_codeView->setHidden(true);
    view()->addSubview(m_headerView);
    view()->addSubview(m_codeView);
    m_headerView->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().trailing().equalToSuperview();
        make.top().equalToSuperview().offset(navigationBarTotalHeight());
        make.height().equalTo(scaledToWidth(kArticleShare.logoStripHeight));
    });
    m_codeView->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().trailing().equalToSuperview();
        make.top().equalTo(m_headerView->anchors().bottom()).offset(scaledToWidth(kArticleShare.codeStripGap));
        make.height().equalTo(scaledToWidth(kArticleShare.codeStripHeight));
    });
    m_webView = BVWebDetail::makeDetailWebView();
    view()->addSubview(m_webView);
    // The bar stays on top, so that the error view, shown just below it, covers the page.
    view()->bringSubviewToFront(xNavBar());
    new BVWebForegroundReveal(m_webView, true);
    QPointer<BVHomeNewsDetailsViewController> measured(this);
    const std::function<void()> before = m_webView->didFinishNavigation;
    m_webView->didFinishNavigation = [measured, before] {
        if (before) before();
        if (measured) measured->measurePage();
    };

    BVHomeNewsDetailsViewModel& vm = viewModel();
    rx::DisposeBag& bag = objectDisposeBag(this);
    rx::PublishSubject<rx::Unit> getData;
    const auto output = vm.transform({getData.asObservable(), id});
    QPointer<kit::WebView> web = m_webView;
    // The view model's starting empty text is no article: loaded, its empty page would be measured
    // and show the share button over a failed load.
    bag.insert(output.htmlString.subscribe([web](const QString& html) {
        if (web && !html.isEmpty()) web->loadHTMLString(html);
    }));
    bindLoadingViews(this, vm, {.overlay = false, .raiseErrorView = false});
    // Shown alone (a preview), the page lies over the bar, so a failure's error view goes over it.
    subscribeFor(this, vm.error.asDriver(), [](BVHomeNewsDetailsViewController& s, const rx::Error&) {
        s.m_failedOnce = true;
        if (!s.navigationController()) s.errorView()->raise();
    });
    getData.onNext(rx::Unit());
}

void BVHomeNewsDetailsViewController::measurePage() {
    QPointer<BVHomeNewsDetailsViewController> weak(this);
    m_webView->evaluateJavaScript(QStringLiteral("document.body.scrollHeight"), [weak](const QJsonValue& height, const QString&) {
        if (!weak) return;
        if (!height.isDouble()) {
            qInfo().noquote() << "Content height could not be obtained";
            return;
        }
        weak->m_webView->evaluateJavaScript(QStringLiteral("document.body.scrollWidth"), [weak, height](const QJsonValue& width, const QString&) {
            if (!weak || !width.isDouble()) return;
            weak->rect = QRectF(0, 0, width.toDouble(), height.toDouble() + scaledToWidth(kArticleShare.pageBottomExtra));
            weak->m_shareButton->setHidden(false);
        });
    });
}

void BVHomeNewsDetailsViewController::shareAction() {
    if (!isLoggedIn()) {
        appNavigator().open(QStringLiteral("bv://user/login"), this);
        return;
    }
    // One capture at a time: taps meanwhile are ignored.
    if (!rect || m_capturing) return;
    m_capturing = true;
    // The capture's claim on the overlay ends with its callback, whether or not that ever runs.
    auto loading = std::make_shared<BVProgressHUD::LoadingClaim>();
    BVProgressHUD::setPendingLoadingText(QString());
    loading->set(true);
    QPointer<BVHomeNewsDetailsViewController> weak(this);
    m_headerView->setHidden(false);
    m_codeView->setHidden(false);
    ViewSnapshots::snapshotLongImage(m_webView, m_headerView, m_codeView, *rect, [weak, loading](const QImage& image) {
        // The overlay goes even when the screen has gone; a capture without a picture opens no poster.
        loading->set(false);
        if (!weak) return;
        weak->m_headerView->setHidden(true);
        weak->m_codeView->setHidden(true);
        weak->m_capturing = false;
        if (image.isNull()) return;
        auto* poster = new BVCalendarShareV2ViewController;
        poster->centerImage = image;
        poster->setModalPresentationStyle(kit::ModalPresentationStyle::OverFullScreen);
        weak->present(poster, true);
    });
}

void BVHomeNewsDetailsViewController::viewDidLayoutSubviews() {
    BVBaseViewController<BVHomeNewsDetailsViewModel>::viewDidLayoutSubviews();
    if (!m_webView) return;
    // Pushed, the page starts below the bar; shown alone (a preview), at the top, over the bar.
    const bool pushed = navigationController() != nullptr;
    const double top = pushed ? navigationBarTotalHeight() : 0;
    m_webView->setFrame(QRectF(0, top, view()->bounds().width(), view()->bounds().height() - top));
    if (pushed) return;
    m_webView->raise();
    // A failed load's error view stays over the page.
    if (m_failedOnce && !errorView()->isHidden()) errorView()->raise();
}

#include "moc_BVHomeNewsDetailsViewController.cpp"
