#pragma once

#include "base/screen/BVBaseViewController.h"
#include "rx/PublishSubject.h"

#include <QPointer>

class BVFAQDetailViewModel;
class BVWebForegroundReveal;
namespace kit {
class WebView;
}

// One help-centre article ("bv://account/faq/detail?a=<id>"), titled "问题详情"; outside a
// navigation controller (the long-press preview) the page alone, from the top. The text cannot be
// selected or long-pressed; coming back to the foreground, the page stays hidden until it has been
// fitted to the width again.
class BVFAQDetailViewController : public BVBaseViewController<BVFAQDetailViewModel> {
    Q_OBJECT
    Q_PROPERTY(QString id MEMBER id)
public:
    explicit BVFAQDetailViewController(QObject* parent = nullptr);
    ~BVFAQDetailViewController() override;

    QString id;
    kit::WebView* webView() const;

protected:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

private:
    void bindViewModel();
    QPointer<kit::WebView> m_webView;
    BVWebForegroundReveal* m_reveal = nullptr;
    rx::PublishSubject<QString> m_getData;
    double m_laidOutWidth = 0;
};
