#pragma once

#include "base/screen/BaseViewController.h"

#include <QPointer>
#include <QString>

namespace kit {
class WebView;
}

// An outside web page, such as a web chat, under the app's bar ("bv://main/web?a=<address>"):
// shown only for an allowed address (https, or http to this machine), titled after each loaded
// page's own title, with the page's first "header" element hidden.
class BVMainWebViewViewController : public BaseViewController {
    Q_OBJECT
    Q_PROPERTY(QString url MEMBER url)
public:
    explicit BVMainWebViewViewController(QObject* parent = nullptr);
    ~BVMainWebViewViewController() override;

    QString url;
    kit::WebView* showWebView();
    // After each finished navigation: the page's title becomes the screen's, its header goes.
    void didFinishNavigation();

protected:
    void viewDidLoad() override;

private:
    QPointer<kit::WebView> m_webView;
};
