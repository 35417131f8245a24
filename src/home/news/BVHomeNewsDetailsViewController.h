#pragma once

#include "base/screen/BVBaseViewController.h"
#include "home/news/BVHomeNewsDetailsViewModel.h"

#include <QPointer>

namespace kit {
class WebView;
}

// One news article ("bv://home/news/detail?a=<id>") in the detail web view.
class BVHomeNewsDetailsViewController : public BVBaseViewController<BVHomeNewsDetailsViewModel> {
    Q_OBJECT
    Q_PROPERTY(QString id MEMBER id)
public:
    explicit BVHomeNewsDetailsViewController(QObject* parent = nullptr);
    ~BVHomeNewsDetailsViewController() override;

    QString id;
    kit::WebView* webView() const { return m_webView; }

protected:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

private:
    kit::WebView* m_webView = nullptr;  // in the view, which owns it
};
