#pragma once

#include "base/screen/BVBaseViewController.h"

#include <QPointer>

class BVTermsPreviewViewModel;
namespace kit {
class WebView;
}

// One content page of the back end as a themed page ("bv://account/terms/preview?a=<page>", page
// "0" without "a"), titled with the page's title; a failure shows the error view with its retry.
class BVTermsPreviewViewController : public BVBaseViewController<BVTermsPreviewViewModel> {
    Q_OBJECT
    Q_PROPERTY(QString id MEMBER id)
public:
    explicit BVTermsPreviewViewController(QObject* parent = nullptr);
    ~BVTermsPreviewViewController() override;

    QString id;
    kit::WebView* webView() const;

protected:
    void viewDidLoad() override;

private:
    QPointer<kit::WebView> m_webView;
};
