#pragma once

#include "base/progress/BVProgressHUD.h"
#include "base/screen/BaseViewController.h"
#include "base/web/BVWebScreenSupport.h"
#include "home/activities/BVActivityUser.h"
#include "home/activities/BVActivityWebBridge.h"
#include "rx/Observable.h"

#include <QImage>
#include <QPointer>
#include <QRectF>
#include <functional>
#include <memory>
#include <optional>

class BVErrorView;
class BVShareCodeView;
class BVShareLogoView;
namespace kit {
class ProgressView;
class WebView;
} // namespace kit

// A campaign that is a web page of the broker ("bv://home/active/web?a=<address>&b=<title>"):
// the page under a clear bar, its load bar, an error view with a retry, and the script bridge
// ("nativeBridge") through which the page opens routes, closes, sets the title, shows a toast or
// the loading overlay, asks for the user, a sign-in or a deposit check, and shares itself as one
// long picture. The page learns the theme, the language and, when trusted, the sign-in token.
class BVActivityWebViewController : public BaseViewController, public BVScriptMessageHandler {
    Q_OBJECT
    Q_PROPERTY(QString webUrl READ webUrlText WRITE setWebUrlText)
    Q_PROPERTY(QString titleStr READ titleText WRITE setTitleText)
public:
    // `user`: the signed-in user, whose identity state decides where a deposit check leads.
    explicit BVActivityWebViewController(BVActivityUserFeed user, QObject* parent = nullptr);
    ~BVActivityWebViewController() override;

    std::optional<QString> webUrl;
    std::optional<QString> titleStr;
    QString isRealName;
    std::optional<QRectF> contentRect;
    kit::WebView* webView() const { return m_webView; }
    BVErrorView* pageErrorView() const { return m_errorView; }

    void didReceiveScriptMessage(const QString& name, const QJsonValue& body) override;
    void performBridgeAction(const BVActivityWebBridge::Message& message);
    void reply(const QString& callbackId, int code, const QJsonObject& data);
    void sendEvent(const QString& name, const QJsonObject& payload);
    void loadPage();
    void applyThemeToPage();
    void reinjectAndReload();
    void checkDeposit(const QString& callbackId);
    void shareLongImage();
    void backAction() override;
    QString screenName() const override { return QStringLiteral("活动详情H5"); }
    // How far the bar has come in (0 clear, 1 solid), from the page's scroll offset.
    double barFade() const { return m_barFade; }
    // The last poster picture made by a share (for the poster and the tests).
    QImage lastPosterImage() const { return m_poster; }

protected:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

private:
    QString webUrlText() const { return webUrl.value_or(QString()); }
    void setWebUrlText(const QString& text) { webUrl = text.isEmpty() ? std::nullopt : std::optional<QString>(text); }
    QString titleText() const { return titleStr.value_or(QString()); }
    void setTitleText(const QString& text) { titleStr = text.isEmpty() ? std::nullopt : std::optional<QString>(text); }
    void injectNativeObject(const QUrl& page);
    bool decide(const QUrl& url);
    void measureContentSize();
    void setBarFade(double fade);
    void openIdentityVerificationRoute();
    void close();
    BVActivityUserFeed m_user;
    kit::WebView* m_webView = nullptr;
    kit::ProgressView* m_progressView = nullptr;
    BVErrorView* m_errorView = nullptr;
    bool m_pageTrusted = false;
    double m_barFade = 0;
    QImage m_poster;
    // The logo strip above a shared page and the QR strip below it, made on the first share.
    std::unique_ptr<BVShareLogoView> m_shareHeaderView;
    std::unique_ptr<BVShareCodeView> m_shareCodeView;
    // The page's own loading state ("loading" messages), taken back with the screen.
    std::unique_ptr<BVProgressHUD::LoadingClaim> m_pageLoading = std::make_unique<BVProgressHUD::LoadingClaim>();
};
