#include "home/activities/BVActivityWebViewController.h"

#include "base/alert/BVErrorView.h"
#include "base/capture/ViewSnapshots.h"
#include "base/model/BVHasDisposeBag.h"
#include "base/progress/BVProgressHUD.h"
#include "base/route/BVVerificationRoutes.h"
#include "base/navbar/BaseNavigationBar.h"
#include "base/display/ScreenMetrics.h"
#include "base/popup/BVAlertsNotPassedViewController.h"
#include "base/share/BVCalendarShareV2ViewController.h"
#include "base/share/BVShareCodeView.h"
#include "base/share/BVShareLogoView.h"
#include "base/sheet/BVPanModal.h"
#include "foundation/BVLanguageManager.h"
#include "foundation/routing/BVOutsideRoutes.h"
#include "foundation/routing/BVURLNavigator.h"
#include "foundation/models/account/BVUserModel.h"
#include "home/palette/HomePalette.h"
#include "foundation/stores/BVAccountStore.h"
#include "kit/text/Label.h"
#include "kit/anim/Clock.h"
#include "kit/app/Application.h"
#include "kit/control/Button.h"
#include "kit/control/ProgressView.h"
#include "kit/controller/NavigationController.h"
#include "kit/theme/Theme.h"
#include "kit/web/WebView.h"
#include "network/BVAPISession.h"
#include "rx/Rx.h"
#include "sys/Localization.h"
#include "sys/NotificationCenter.h"
#include "foundation/palette/TextColors.h"
#include "base/keys/BVBaseNotificationNames.h"
#include "network/keys/BVNetworkNotificationNames.h"

#include <QJsonArray>
#include <algorithm>
#include <cmath>

namespace {

namespace bridge = BVActivityWebBridge;

// Design lengths of the strips around a shared page, scaled to the screen width where used: the logo
// strip above and the QR strip below, as tall as the share pictures of the calendar give them.
struct ActivitySharePictureStyle {
    double logoStripHeight = 62;
    double codeStripHeight = 104;
};
constexpr ActivitySharePictureStyle kActivitySharePicture{};

// Unscaled: the loading bar's height, and the room added under the page's measured content.
constexpr double kWebProgressHeight = 2;
constexpr double kWebContentBottomExtra = 16;

// A strip laid out at the page's width and its own height.
void layOutStrip(kit::View* view, double width, double height) {
    view->setFrame({0, 0, width, height});
    view->layoutIfNeeded();
}

} // namespace

BVActivityWebViewController::BVActivityWebViewController(BVActivityUserFeed user, QObject* parent)
    : BaseViewController(parent), m_user(std::move(user)) {}

BVActivityWebViewController::~BVActivityWebViewController() {
    if (m_webView) m_webView->removeScriptMessageHandler(bridge::channelName);
}

void BVActivityWebViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    if (titleStr) setTitle(*titleStr);
    BaseNavigationBar* bar = xNavBar();
    bar->setTitle(titleStr.value_or(QString()));
    bar->titleLabel()->setTextColor(GlobalPicker::textOnAccent());
    bar->titleLabel()->setAlpha(0);
    bar->setXtintColor(kit::ColorPicker{GlobalPicker::textOnAccent(), GlobalPicker::textOnAccent()});
    setBarFade(0);

    m_webView = new kit::WebView;
    m_webView->setBackgroundColor(Qt::transparent);
    m_webView->setAllowsBackForwardNavigationGestures(true);
    WeakScriptMessageDelegate::install(m_webView, bridge::channelName, this, this);
    QPointer<BVActivityWebViewController> weak(this);
    m_webView->decideNavigation = [weak](const QUrl& url) { return weak && weak->decide(url); };
    m_progressView = makeWebProgressView();
    m_errorView = new BVErrorView;
    m_errorView->setHidden(true);
    view()->addSubview(m_webView);
    view()->addSubview(m_progressView);
    view()->addSubview(m_errorView);
    view()->bringSubviewToFront(bar);
    BVWebScreen::bindProgress(m_webView, m_progressView);
    // After the load bar's own: the measuring and the error view come on top of its steps.
    std::function<void()> barFinished = m_webView->didFinishNavigation;
    std::function<void(const kit::WebError&)> barFailed = m_webView->didFailNavigation;
    m_webView->didFinishNavigation = [weak, barFinished] {
        if (barFinished) barFinished();
        if (!weak) return;
        weak->m_errorView->setHidden(true);
        weak->measureContentSize();
    };
    m_webView->didFailNavigation = [weak, barFailed](const kit::WebError& error) {
        if (barFailed) barFailed(error);
        if (weak && !BVWebScreen::isIgnoredLoadError(error)) weak->m_errorView->setHidden(false);
    };
    // The bar comes in as the page scrolls under it.
    m_webView->scrollOffsetChanged = [weak](const QPointF& offset) {
        if (weak) weak->setBarFade(offset.y() / std::max(1.0, navigationBarTotalHeight()));
    };
    m_errorView->reloadButton()->tap().throttle(rx::Duration(500), kit::Clock::scheduler()).subscribe([weak](const rx::Unit&) {
        if (!weak) return;
        weak->m_errorView->setHidden(true);
        if (weak->m_webView->url().isEmpty()) weak->loadPage();
        else weak->m_webView->reload();
    }).disposed(objectDisposeBag(this));

    rx::DisposeBag& bag = objectDisposeBag(this);
    sys::NotificationCenter& centre = sys::NotificationCenter::defaultCenter();
    centre.addObserver(kit::Theme::updateNotification, [weak](const sys::Notification&) {
        if (weak) weak->applyThemeToPage();
    }, bag);
    for (const QString& name : {BVNotificationName::loginSuccess, BVNotificationName::languageDidChange})
        centre.addObserver(name, [weak](const sys::Notification&) {
            if (weak) weak->reinjectAndReload();
        }, bag);
    followRealNameStatus(this, &isRealName, m_user);
    loadPage();
}

void BVActivityWebViewController::viewDidLayoutSubviews() {
    BaseViewController::viewDidLayoutSubviews();
    if (!m_webView) return;
    const QRectF b = view()->bounds();
    const double top = navigationBarTotalHeight();
    m_webView->setFrame(b);
    m_progressView->setFrame({0, top, b.width(), kWebProgressHeight});
    m_errorView->setFrame({0, top, b.width(), std::max(0.0, b.height() - top)});
}

// The page object is made for the page about to load: the token only for a trusted one.
void BVActivityWebViewController::injectNativeObject(const QUrl& page) {
    m_pageTrusted = bridge::isTrusted(page);
    m_webView->removeAllUserScripts();
    // Before the page's own scripts, so that they find it.
    m_webView->addUserScript(bridge::nativeScript(bridge::nativeInfo(m_pageTrusted)), kit::WebUserScript::Time::DocumentStart);
}

void BVActivityWebViewController::setBarFade(double fade) {
    m_barFade = std::clamp(fade, 0.0, 1.0);
    QColor colour = GlobalPicker::themeActivityBar().current();
    colour.setAlphaF(float(m_barFade));
    xNavBar()->setBackgroundColor(colour);
    xNavBar()->titleLabel()->setAlpha(m_barFade);
}

void BVActivityWebViewController::loadPage() {
    if (!webUrl) return;
    const std::optional<QUrl> address = bridge::pageAddress(*webUrl, BVWebScreen::themeName(), BVLanguageManager::shared().currentLanguage());
    if (!address) return;
    injectNativeObject(*address);
    m_webView->load(*address, 15000, kit::WebCachePolicy::reloadIgnoringLocalCacheData);
}

bool BVActivityWebViewController::decide(const QUrl& url) {
    switch (bridge::decideNavigation(url, m_pageTrusted)) {
    case bridge::Navigation::Allow:
        injectNativeObject(url);
        return true;
    case bridge::Navigation::OpenRoute:
        appNavigator().open(url.toString(), navigationController());
        return false;
    case bridge::Navigation::OpenOutside:
        if (!kit::Application::shared().openURL(url)) BVProgressHUD::show(3, sys::localized(QStringLiteral("请在设备上安装必要应用后再尝试")));
        return false;
    case bridge::Navigation::Refuse: return false;
    }
    return false;
}

void BVActivityWebViewController::measureContentSize() {
    QPointer<BVActivityWebViewController> weak(this);
    m_webView->evaluateJavaScript(QStringLiteral("[document.body.scrollWidth, document.body.scrollHeight]"),
                                  [weak](const QJsonValue& result, const QString& error) {
                                      if (!weak || !error.isEmpty() || !result.isArray()) return;
                                      const QJsonArray size = result.toArray();
                                      if (size.size() != 2 || !size.at(0).isDouble() || !size.at(1).isDouble()) return;
                                      weak->contentRect = QRectF(0, 0, size.at(0).toDouble(), size.at(1).toDouble() + kWebContentBottomExtra);
                                  });
}

void BVActivityWebViewController::didReceiveScriptMessage(const QString& name, const QJsonValue& body) {
    if (name != bridge::channelName) return;
    if (const std::optional<bridge::Message> message = bridge::parseMessage(body)) performBridgeAction(*message);
}

void BVActivityWebViewController::close() {
    if (kit::NavigationController* navigation = navigationController()) navigation->popViewController(true);
    else dismiss(true);
}

void BVActivityWebViewController::performBridgeAction(const bridge::Message& message) {
    const QString& action = message.action;
    const QJsonObject params = message.params.value_or(QJsonObject());
    if (action == QLatin1String("openPage")) {
        const QJsonValue url = params.value(QStringLiteral("url"));
        // Only routes that may come from outside the app: a page cannot open the app's own tools.
        if (url.isString() && !url.toString().isEmpty() && BVOutsideRoutes::isAllowedFromOutside(url.toString()))
            appNavigator().open(url.toString(), navigationController());
    } else if (action == QLatin1String("close") || action == QLatin1String("openTrade")) {
        close();
    } else if (action == QLatin1String("setTitle")) {
        const QJsonValue text = params.value(QStringLiteral("title"));
        const QString title = text.isString() ? text.toString() : QString();
        setTitle(title);
        xNavBar()->setTitle(title);
    } else if (action == QLatin1String("toast")) {
        const QJsonValue text = params.value(QStringLiteral("message"));
        if (text.isString() && !text.toString().isEmpty()) BVProgressHUD::show(3, text.toString());
    } else if (action == QLatin1String("loading")) {
        const QJsonValue show = params.value(QStringLiteral("show"));
        m_pageLoading->set(show.toBool(false) || (show.isDouble() && show.toDouble() != 0));
    } else if (action == QLatin1String("getUserInfo")) {
        reply(message.callbackId, 0, bridge::nativeInfo(m_pageTrusted));
    } else if (action == QLatin1String("login")) {
        if (isLoggedIn()) reply(message.callbackId, 0, bridge::nativeInfo(m_pageTrusted));
        else appNavigator().open(QStringLiteral("bv://user/login"), this);
    } else if (action == QLatin1String("checkDeposit")) {
        checkDeposit(message.callbackId);
    } else if (action == QLatin1String("share")) {
        shareLongImage();
    }
}

void BVActivityWebViewController::reply(const QString& callbackId, int code, const QJsonObject& data) {
    const QString script = bridge::replyScript(callbackId, code, data);
    if (!script.isEmpty()) m_webView->evaluateJavaScript(script);
}

void BVActivityWebViewController::sendEvent(const QString& name, const QJsonObject& payload) {
    m_webView->evaluateJavaScript(bridge::eventScript(name, payload));
}

void BVActivityWebViewController::applyThemeToPage() {
    setBarFade(m_barFade);
    const QString theme = BVWebScreen::themeName();
    m_webView->evaluateJavaScript(bridge::themeScript(theme));
    sendEvent(QStringLiteral("themeChange"), QJsonObject{{QStringLiteral("theme"), theme}});
}

void BVActivityWebViewController::reinjectAndReload() { loadPage(); }

void BVActivityWebViewController::checkDeposit(const QString& callbackId) {
    if (!isLoggedIn()) {
        appNavigator().open(QStringLiteral("bv://user/login"), this);
        reply(callbackId, 1, QJsonObject{{QStringLiteral("reason"), QStringLiteral("notLogin")}});
        return;
    }
    if (BVAccountStore::shared().demoAccount().value() == QLatin1String("1")) {
        BVProgressHUD::show(3, sys::localized(QStringLiteral("您当前为模拟账户，无法参与活动，请切换到真实账户。")));
        reply(callbackId, 1, QJsonObject{{QStringLiteral("reason"), QStringLiteral("demoAccount")}});
        return;
    }
    if (isRealName == QLatin1String("1")) {
        reply(callbackId, 0, QJsonObject());
        return;
    }
    auto* sheet = new BVAlertsNotPassedViewController;
    sheet->tipsStr = sys::localized(QStringLiteral("请先完成身份验证，才能入金交易"));
    QPointer<BVActivityWebViewController> weak(this);
    sheet->completion = [weak] {
        if (weak) weak->openIdentityVerificationRoute();
    };
    presentPanModal(this, sheet);
    reply(callbackId, 1, QJsonObject{{QStringLiteral("reason"), QStringLiteral("notRealName")}});
}

void BVActivityWebViewController::openIdentityVerificationRoute() {
    appNavigator().open(BVVerificationRoutes::routeForStatus(isRealName), navigationController());
}

void BVActivityWebViewController::shareLongImage() {
    if (!isLoggedIn()) {
        appNavigator().open(QStringLiteral("bv://user/login"), this);
        return;
    }
    if (!contentRect) {
        BVProgressHUD::show(3, sys::localized(QStringLiteral("内容加载中，请稍后重试")));
        return;
    }
    // The capture's claim on the overlay ends with its callback, whether or not that ever runs.
    auto loading = std::make_shared<BVProgressHUD::LoadingClaim>();
    loading->set(true);
    const double width = m_webView->bounds().width();
    if (!m_shareHeaderView) m_shareHeaderView = std::make_unique<BVShareLogoView>();
    // The strip has the signed-in user's invite code from the moment it is made.
    if (!m_shareCodeView) m_shareCodeView = std::make_unique<BVShareCodeView>();
    layOutStrip(m_shareHeaderView.get(), width, scaledToWidth(kActivitySharePicture.logoStripHeight));
    layOutStrip(m_shareCodeView.get(), width, scaledToWidth(kActivitySharePicture.codeStripHeight));
    // The page as tall as it measured, not as the view the engine draws it in.
    QPointer<BVActivityWebViewController> weak(this);
    ViewSnapshots::snapshotLongImage(m_webView, m_shareHeaderView.get(), m_shareCodeView.get(), *contentRect, [weak, loading](const QImage& image) {
        loading->set(false);
        if (!weak) return;
        weak->m_poster = image;
        auto* poster = new BVCalendarShareV2ViewController;
        poster->centerImage = image;
        poster->setModalPresentationStyle(kit::ModalPresentationStyle::FullScreen);
        weak->present(poster, true);
    });
}

// Back through the page's own history first, then off the page.
void BVActivityWebViewController::backAction() {
    if (m_webView && m_webView->canGoBack()) m_webView->goBack();
    else close();
}

#include "moc_BVActivityWebViewController.cpp"
