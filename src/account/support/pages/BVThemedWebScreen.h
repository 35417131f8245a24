#pragma once

#include "base/screen/BaseViewController.h"

#include <QPointer>
#include <QString>

namespace kit {
class ProgressView;
class WebView;
} // namespace kit

// What the information and the native-bridge web screens share: a title and a base page address
// set before the screen shows, the page loaded with the app's theme and language (only an allowed
// address: https, or http to this machine), the thin loading bar, and a back arrow that pops the
// screen or, presented, dismisses it.
class BVThemedWebScreen : public BaseViewController {
    Q_OBJECT
    Q_PROPERTY(QString titleStr MEMBER titleStr)
    Q_PROPERTY(QString webUrl MEMBER webUrl)
public:
    explicit BVThemedWebScreen(QObject* parent = nullptr);
    ~BVThemedWebScreen() override;

    QString titleStr;
    QString webUrl;

    kit::WebView* webView();
    kit::ProgressView* progressView();
    void backAction() override;

protected:
    // The web view when it has been made, else null.
    kit::WebView* madeWebView() const;
    // Binds the bar to the page's load and loads the themed address.
    void startLoading();

private:
    QPointer<kit::WebView> m_webView;
    QPointer<kit::ProgressView> m_progressView;
};
