#pragma once

#include "base/screen/BaseViewController.h"
#include "base/web/BVWebScreenSupport.h"

#include <QPointer>
#include <QUrl>

namespace kit {
class ProgressView;
class WebView;
} // namespace kit

// The web page that explains the AI chart patterns ("bv://trade/ai/strategy/introduce?a=<n>"):
// the general introduction, or the page of pattern n. The page's address comes from the server's
// web-link configuration and carries the app's theme and language; a theme switch is passed on
// to the page, and the page's "openTrade" message closes the screen.
class BVAIStrategyIntroduceViewController : public BaseViewController, public BVScriptMessageHandler {
    Q_OBJECT
    Q_PROPERTY(QString index READ index WRITE setIndex)
public:
    explicit BVAIStrategyIntroduceViewController(QObject* parent = nullptr);
    ~BVAIStrategyIntroduceViewController() override;

    // The pattern's number; empty for the general introduction.
    QString index() const { return m_index; }
    void setIndex(const QString& index) { m_index = index; }
    // The introduction pages' base address, following the web-link configuration.
    QString baseUrl() const { return m_baseUrl; }
    kit::WebView* webView();
    kit::ProgressView* progressView();

    // The page's address: the base, "detail/icon_<index>" when there is an index, and the query
    // items "theme" and "lang".
    static QString pageAddress(const QString& baseUrl, const QString& index, const QString& theme, const QString& lang);
    // Tells the page the theme now current.
    void applyTheme();
    void didReceiveScriptMessage(const QString& name, const QJsonValue& body) override;

protected:
    void viewDidLoad() override;

private:
    void setupUI();
    void loadPage();
    QString m_index;
    QString m_baseUrl;
    QPointer<kit::WebView> m_webView;
    QPointer<kit::ProgressView> m_progressView;
};
