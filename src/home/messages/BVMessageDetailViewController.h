#pragma once

#include "base/screen/BVBaseViewController.h"
#include "rx/PublishSubject.h"

#include <QPointer>

class BVMessageDetailViewModel;
class BVWebForegroundReveal;
namespace kit {
class WebView;
}

// How a detail page of a built document differs by screen.
struct BVDetailPageOptions {
    QString title;                 // source text, looked up
    bool barWithoutNavigation = false;  // keeps the bar (and the top below it) outside a navigation controller
    bool previewOnly = false;      // a long-press preview: no bar, no viewport fix, no foreground handling
    bool revealTransparent = true; // after coming back, also shows a page left transparent
    bool resetOnResize = false;    // a size change resets the zoom and fits the page again
};

// A detail page over the detail web view: binds `htmlString` of a view model into the page, its
// loading and errors into the screen, and keeps the page fitted when the app comes back.
template <class VM>
class BVDetailPageController : public BVBaseViewController<VM> {
public:
    // The record id, set by the route ("a") or the preview's maker before the view loads.
    QString id;
    kit::WebView* webView() const { return m_webView; }

protected:
    BVDetailPageController(BVDetailPageOptions options, QObject* parent) : BVBaseViewController<VM>(parent), m_options(std::move(options)) {}
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

private:
    BVDetailPageOptions m_options;
    QPointer<kit::WebView> m_webView;
    bool m_didSetupWebView = false;
    double m_laidOutWidth = 0;
    rx::PublishSubject<QString> m_getData;
};

// One system message of the user ("bv://account/system/detail?a=<recId>"), also the message
// centre's long-press preview (outside a navigation controller, without a bar).
class BVMessageDetailViewController : public BVDetailPageController<BVMessageDetailViewModel> {
    Q_OBJECT
    Q_PROPERTY(QString id MEMBER id)
public:
    explicit BVMessageDetailViewController(QObject* parent = nullptr);
};
