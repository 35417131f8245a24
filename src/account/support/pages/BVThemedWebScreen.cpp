/*
 * Holds the web view and progress bar shared by the themed web screens, both made on first use. A
 * derived screen places them in its view and then calls startLoading, which reads webUrl at that
 * moment.
 */
#include "account/support/pages/BVThemedWebScreen.h"

#include "base/web/BVWebScreenSupport.h"
#include "kit/control/ProgressView.h"
#include "kit/controller/NavigationController.h"
#include "kit/web/WebView.h"

BVThemedWebScreen::BVThemedWebScreen(QObject* parent) : BaseViewController(parent) {}

BVThemedWebScreen::~BVThemedWebScreen() {
    // The web view can still be alive here, so its progress callback is cleared before the screen
    // goes.
    if (m_webView) m_webView->estimatedProgressChanged = {};
}

kit::WebView* BVThemedWebScreen::madeWebView() const { return m_webView; }

// The new view has no parent; the caller has to add it to the screen's view.
kit::WebView* BVThemedWebScreen::webView() {
    if (!m_webView) {
        m_webView = new kit::WebView;
        m_webView->setBackgroundColor(Qt::transparent);
        // Links load in the page itself; one asking for a new window and the page's own alerts
        // and confirmations come to nothing.
        m_webView->setOpensNewWindowRequests(false);
        m_webView->setShowsScriptDialogs(false);
    }
    return m_webView;
}

kit::ProgressView* BVThemedWebScreen::progressView() {
    if (!m_progressView) m_progressView = makeWebProgressView();
    return m_progressView;
}

void BVThemedWebScreen::backAction() {
    if (kit::NavigationController* navigation = navigationController()) navigation->popViewController(true);
    else dismiss(true);
}

void BVThemedWebScreen::startLoading() {
    // Bound before the load begins, so the bar does not miss early progress.
    BVWebScreen::bindProgress(webView(), progressView());
    BVWebScreen::loadThemedPage(webView(), webUrl);
}

#include "moc_BVThemedWebScreen.cpp"
