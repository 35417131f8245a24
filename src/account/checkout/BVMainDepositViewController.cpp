#include "account/checkout/BVMainDepositViewController.h"
#include "account/checkout/BVCheckoutModels.h"

#include "account/checkout/BVWebCheckoutPolicy.h"
#include "base/alert/BVErrorView.h"
#include "base/model/BVHasDisposeBag.h"
#include "base/alert/BVToastService.h"
#include "base/refresh/BVRefreshHeader.h"
#include "base/navbar/BaseNavigationBar.h"
#include "base/display/ScreenMetrics.h"
#include "base/money/BVDepositSSLView.h"
#include "foundation/routing/BVURLNavigator.h"
#include "foundation/device/SaveImageToAlbum.h"
#include "foundation/routing/BVRouteScreens.h"
#include "account/palette/AccountPalette.h"
#include "base/web/BVWebScreenSupport.h"
#include "kit/text/Label.h"
#include "kit/Color.h"
#include "kit/anim/Clock.h"
#include "kit/app/Application.h"
#include "kit/control/Button.h"
#include "kit/controller/NavigationController.h"
#include "kit/control/ProgressView.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/scroll/ScrollView.h"
#include "kit/web/WebView.h"
#include "rx/Rx.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPointer>
#include <QUuid>

#include "sys/Localization.h"

BVMainDepositViewController::BVMainDepositViewController(QObject* parent) : BaseViewController(parent) {}

BVMainDepositViewController::~BVMainDepositViewController() = default;

void BVMainDepositViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    m_webView = new kit::WebView;
    // A payment page without a background of its own shows on a browser's white.
    m_webView->setBackgroundColor(GlobalPicker::outsidePageBackground());
    m_webView->setAllowsBackForwardNavigationGestures(true);
    m_progress = new kit::ProgressView;
    m_progress->setTrackTintColor(kit::colors::clear());  // the bar's own blue over nothing
    m_progress->setHidden(true);
    m_errorView = new BVErrorView;
    m_errorView->setHidden(true);
    // The page lies in a scroll view of its own size: a pull past the page's top (which the page
    // tells through its script) moves it down and uncovers the refresh header.
    m_pullView = new kit::ScrollView;
    m_pullView->setAlwaysBounceVertical(true);
    m_pullView->setShowsVerticalScrollIndicator(false);
    m_pullView->setShowsHorizontalScrollIndicator(false);
    m_pullView->addSubview(m_webView);
    m_refreshHeader = new BVRefreshHeader;
    m_refreshHeader->attach(m_pullView);
    view()->addSubview(m_pullView);
    view()->addSubview(m_progress);
    view()->addSubview(m_errorView);
    m_pullView->makeConstraints([](kit::ConstraintMaker& make) {
        make.top().equalToSuperview().offset(navigationBarTotalHeight());
        make.leading().equalToSuperview();
        make.trailing().equalToSuperview();
        make.bottom().equalToSuperview();
    });
    m_progress->makeConstraints([this](kit::ConstraintMaker& make) {
        make.top().equalTo(m_pullView);
        make.leading().equalToSuperview();
        make.trailing().equalToSuperview();
        make.height().equalTo(2.0);
    });
    m_errorView->makeConstraints([this](kit::ConstraintMaker& make) { make.edges().equalTo(m_pullView); });
    QPointer<BVMainDepositViewController> weak(this);
    m_refreshHeader->setRefreshingCallback([weak] {
        if (weak) weak->m_webView->reload();
    });
    m_webView->observePullsPastTop(
        [weak](double distance) {
            if (!weak) return;
            if (!weak->m_pullView->isDragging()) weak->m_pullView->beginOutsideDrag();
            weak->m_pullView->outsideDragTo(QPointF(0, distance));
        },
        [weak] {
            if (weak) weak->m_pullView->endOutsideDrag();
        });
    m_errorView->reloadButton()->tap().throttle(rx::Duration(500), kit::Clock::scheduler()).subscribe([weak](const rx::Unit&) {
        if (!weak) return;
        weak->m_errorView->setHidden(true);
        weak->m_webView->reload();
    }).disposed(objectDisposeBag(this));
    m_webView->estimatedProgressChanged = [weak](double progress) {
        if (!weak) return;
        weak->m_progress->setHidden(progress <= 0 || progress >= 1);
        weak->m_progress->setProgress(progress);
    };
    m_webView->didFinishNavigation = [weak] {
        if (!weak) return;
        weak->m_progress->setHidden(true);
        weak->m_refreshHeader->endRefreshing();
    };
    // The engine tells the server's answer only as the load ends.
    m_webView->didReceiveResponse = [](int status, const QUrl& url) {
        qInfo().noquote() << "📥 服务器响应: " + BVWebCheckoutPolicy::loggedResponse(status, url);
    };
    m_webView->didFailNavigation = [weak](const kit::WebError& error) {
        if (weak) weak->navigationFailed(error);
    };
    m_webView->decideNavigation = [weak](const QUrl& target) { return weak && weak->decideNavigation(target); };
    m_webView->downloadDestination = [weak](const kit::WebDownload& download) { return weak ? weak->downloadDestination(download) : QString(); };
    m_webView->didFinishDownload = [weak](const kit::WebDownload&, const QString& path, bool saved) {
        if (weak) weak->downloadFinished(path, saved);
        else QFile::remove(path);
    };
    const QUrl url(webUrl);
    m_sslView = BVDepositSSLView::addUnderTitle(xNavBar()->contentView(), xNavBar()->titleLabel());
    m_sslView->setHidden(!BVWebCheckoutPolicy::showsPadlock(url));
    if (BVWebCheckoutPolicy::isAllowedWebAddress(url)) m_webView->load(url, 60000, kit::WebCachePolicy::useProtocolCachePolicy);
}

// A link the page follows: web addresses load, a "data:image" address goes to the album, a
// registered route opens, another app's scheme goes to that app; the page stays for all but the first.
bool BVMainDepositViewController::decideNavigation(const QUrl& url) {
    using BVWebCheckoutPolicy::Decision;
    switch (BVWebCheckoutPolicy::decideNavigation(url, false)) {
    case Decision::allow:
    case Decision::download:
        return true;
    case Decision::saveDataImage:
        saveDataImage(url.toString(QUrl::FullyEncoded));
        return false;
    case Decision::openRoute:
        BVURLNavigator::shared().open(url, navigationController());
        return false;
    case Decision::openOutside: {
        const bool opened = kit::Application::shared().openURL(url);
        qInfo().noquote() << "📲 打开外部App: " + url.scheme() + " - 结果: " + (opened ? "true" : "false");
        if (!opened) BVToastService::app()->show(BVToastService::Message, sys::localized(QStringLiteral("请在设备上安装必要应用后再尝试")));
        return false;
    }
    case Decision::refuse:
        return false;
    }
    return false;
}

void BVMainDepositViewController::viewDidLayoutSubviews() {
    BaseViewController::viewDidLayoutSubviews();
    const QRectF page(QPointF(), m_pullView->frame().size());
    m_webView->setFrame(page);
    m_pullView->setContentSize(page.size());
}

void BVMainDepositViewController::navigationFailed(const kit::WebError& error) {
    m_progress->setHidden(true);
    m_refreshHeader->endRefreshing();
    qInfo().noquote() << "❌ 导航失败: " + error.text;
    if (!BVWebScreen::isIgnoredLoadError(error)) m_errorView->setHidden(false);
}

// A temporary file under a new name with the suggested name's extension ("png" without one).
QString BVMainDepositViewController::downloadDestination(const kit::WebDownload& download) {
    const QString name = QUuid::createUuid().toString(QUuid::WithoutBraces) + QStringLiteral(".") + BVWebCheckoutPolicy::downloadExtension(download.suggestedName);
    m_pendingDownload = QDir(QDir::tempPath()).filePath(name);
    return m_pendingDownload;
}

// The file is read (a picture goes to the album) and removed, whatever it held.
void BVMainDepositViewController::downloadFinished(const QString& path, bool saved) {
    if (path == m_pendingDownload) m_pendingDownload.clear();
    if (!saved) {
        QFile::remove(path);
        qInfo().noquote() << "❌ 下载失败: " + QFileInfo(path).fileName();
        BVToastService::app()->show(BVToastService::Message, sys::localized(QStringLiteral("图片保存失败")));
        return;
    }
    QFile file(path);
    QImage image;
    const bool small = file.size() <= BVWebCheckoutPolicy::maxAlbumImageBytes;
    if (small && file.open(QIODevice::ReadOnly)) image.loadFromData(file.readAll());
    file.close();
    QFile::remove(path);
    if (image.isNull()) {
        qInfo().noquote() << "❌ 下载内容不是有效图片，已忽略保存到相册";
        return;
    }
    saveImageToAlbum(image, true);
}

bool BVMainDepositViewController::saveDataImage(const QString& address) {
    const std::optional<QByteArray> bytes = BVWebCheckoutPolicy::dataImageBytes(address);
    QImage image;
    if (!bytes || bytes->size() > BVWebCheckoutPolicy::maxAlbumImageBytes || !image.loadFromData(*bytes)) {
        qInfo().noquote() << "❌ data:image 解析失败";
        return false;
    }
    saveImageToAlbum(image, true);
    return true;
}

void BVMainDepositViewController::openPaymentPage(kit::NavigationController* navigation, const BVThirdPayResultModel& page) {
    const QUrl url(page.url);
    if (page.isApp) {
        if (!navigation) return;
        auto* web = new BVMainDepositViewController;
        web->setTitle(sys::localized(QStringLiteral("入金")));
        web->webUrl = page.url;
        web->scheme = page.schemes;
        navigation->pushViewController(web, true);
        return;
    }
    // The browser outside the app takes only https addresses.
    if (BVWebCheckoutPolicy::mayOpenInBrowser(url)) kit::Application::shared().openURL(url);
}

#include "moc_BVMainDepositViewController.cpp"
