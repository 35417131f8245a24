#pragma once

#include "base/screen/BVBaseViewController.h"

#include <QPointer>
#include <QRectF>
#include <optional>

class BVHomeNewsDetailsViewModel;
class BVShareCodeView;
class BVShareLogoView;
namespace kit {
class Button;
class WebView;
} // namespace kit

// One news article ("bv://home/news/detail?a=<id>") in the detail web view. Once the page has been
// measured the share button shows: signed in it captures the logo strip, the whole page and the QR
// strip into one picture and opens the poster; signed out it opens sign-in.
class BVHomeNewsDetailsViewController : public BVBaseViewController<BVHomeNewsDetailsViewModel> {
    Q_OBJECT
    Q_PROPERTY(QString id MEMBER id)
public:
    explicit BVHomeNewsDetailsViewController(QObject* parent = nullptr);
    ~BVHomeNewsDetailsViewController() override;

    QString id;
    kit::WebView* webView() const { return m_webView; }
    kit::Button* shareButton() const { return m_shareButton; }
    BVShareLogoView* headerView() const { return m_headerView; }
    BVShareCodeView* codeView() const { return m_codeView; }
    // The measured page: its scroll width and its scroll height plus a margin; none until measured.
    std::optional<QRectF> rect;
    bool isCapturing() const { return m_capturing; }
    void shareAction();

protected:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

private:
    void measurePage();
    kit::WebView* m_webView = nullptr;  // in the view, which owns it
    kit::Button* m_shareButton = nullptr;
    BVShareLogoView* m_headerView = nullptr;
    BVShareCodeView* m_codeView = nullptr;
    bool m_capturing = false;
    // A load has failed, so the error view exists (it is made on first use).
    bool m_failedOnce = false;
};
