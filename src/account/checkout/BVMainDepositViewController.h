#pragma once

#include "base/screen/BaseViewController.h"

#include <QString>
#include <QStringList>

namespace kit {
class ProgressView;
class WebView;
} // namespace kit

// The web checkout ("bv://page/webview", a = the page): an outside payment page under the app's
// navigation bar with a thin progress bar. Only an https page, or an http page of this machine
// (the simulator), is loaded; the web view keeps the page's own navigations to the same rule.
class BVMainDepositViewController : public BaseViewController {
    Q_OBJECT
    Q_PROPERTY(QString webUrl MEMBER webUrl)
public:
    explicit BVMainDepositViewController(QObject* parent = nullptr);
    ~BVMainDepositViewController() override;

    QString webUrl;
    QStringList scheme;  // the payment apps of the method; kept, not read

    kit::WebView* webView() const { return m_webView; }
    kit::ProgressView* progressView() const { return m_progress; }
    static void registerScreen();

protected:
    void viewDidLoad() override;

private:
    kit::WebView* m_webView = nullptr;
    kit::ProgressView* m_progress = nullptr;
};
