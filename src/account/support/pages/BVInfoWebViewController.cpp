/*
 * Loads a themed web page under the bar and, on each theme notification, calls the page's setTheme
 * with the current theme name. The subscription sits in a dispose bag tied to this screen, and its
 * callback also checks a weak pointer before it touches the web view.
 */
#include "account/support/pages/BVInfoWebViewController.h"

#include "base/model/BVHasDisposeBag.h"
#include "base/web/BVWebScreenSupport.h"
#include "foundation/keys/BVNotificationName.h"
#include "kit/control/ProgressView.h"
#include "kit/web/WebView.h"
#include "rx/Rx.h"
#include "sys/NotificationCenter.h"

BVInfoWebViewController::BVInfoWebViewController(QObject* parent) : BVThemedWebScreen(parent) {}

void BVInfoWebViewController::viewDidLoad() {
    BVThemedWebScreen::viewDidLoad();
    setTitle(titleStr);
    BVWebScreen::placeUnderBar(view(), webView(), progressView());
    startLoading();
    QPointer<BVInfoWebViewController> self(this);
    objectDisposeBag(this).insert(sys::NotificationCenter::defaultCenter().observe(BVNotificationName::ThemeUpdateNotification).subscribe(
        [self](const sys::Notification&) {
            if (self) self->webView()->evaluateJavaScript(QStringLiteral("window.setTheme('%1')").arg(BVWebScreen::themeName()));
        }));
}

#include "moc_BVInfoWebViewController.cpp"
