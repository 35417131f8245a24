/*
 * Supplies what app-built HTML pages need: scripts, CSS values, escaping, a content policy and a
 * web view that hands tapped links to the application instead of loading them. makeDetailWebView
 * joins the scripts and the link handling on one view. BVWebForegroundReveal is attached to such a
 * view and runs the same fix script again after a return to the foreground, keeping the view
 * transparent until the script has answered. Its two notifications work as a pair: the first hides
 * the view and sets a flag, the second fits the page and clears it.
 */
#include "base/web/BVWebDetailSupport.h"

#include "base/display/ScreenMetrics.h"
#include "kit/app/Application.h"
#include "kit/web/WebView.h"
#include "sys/NotificationCenter.h"

#include <QRandomGenerator>
#include <array>
#include <charconv>

namespace BVWebDetail {

// Ends in a newline, so makeDetailWebView can append the fix script directly.
QString noCalloutScript() {
    return QStringLiteral("document.documentElement.style.webkitTouchCallout='none';\n"
                          "document.documentElement.style.webkitUserSelect='none';\n");
}

// Can run repeatedly on one page, as BVWebForegroundReveal does: an existing viewport element is
// reused and the style element is found by its id, so neither is added twice. The resize event is
// sent on each complete run.
QString webViewFixScript() {
    return QStringLiteral(
        "(function(){try{"
        "var head=document.head||document.getElementsByTagName('head')[0];"
        "if(head){"
        "var meta=document.querySelector('meta[name=\"viewport\"]');"
        "if(!meta){meta=document.createElement('meta');meta.setAttribute('name','viewport');head.appendChild(meta);}"
        "meta.setAttribute('content','width=device-width, initial-scale=1.0, maximum-scale=1.0, user-scalable=no, viewport-fit=cover');"
        "if(!document.getElementById('__bv_webview_fix_style__')){"
        "var style=document.createElement('style');style.id='__bv_webview_fix_style__';"
        "style.textContent='html,body{width:100%;max-width:100%;} img,video,iframe{max-width:100%!important;height:auto!important;}';"
        "head.appendChild(style);}"
        "}"
        "document.documentElement.style.webkitTextSizeAdjust='100%';"
        "if(document.body){document.body.style.webkitTextSizeAdjust='100%';}"
        "window.dispatchEvent(new Event('resize'));"
        "}catch(e){}})();");
}

QString cssLength(double designLength, std::optional<double> screenWidth) {
    const double value = scaledToWidth(designLength, screenWidth);
    std::array<char, 64> buffer{};
    // The shortest text that reads back as the same double.
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    // std::to_chars writes no terminating zero, so the length has to come from result.ptr.
    QString text = QString::fromLatin1(buffer.data(), int(result.ptr - buffer.data()));
    // 16 becomes "16.0" and 16.5 stays as it is. Text with an exponent, or the "n" of "nan" and
    // "inf", gets no suffix.
    if (!text.contains(QLatin1Char('.')) && !text.contains(QLatin1Char('e')) && !text.contains(QLatin1Char('n'))) text += QStringLiteral(".0");
    return text + QStringLiteral("px");
}

QString cssColor(const QColor& colour) {
    if (colour.alpha() == 255) return colour.name(QColor::HexRgb).toUpper();
    // Alpha is written with two significant digits: 128 of 255 is about 0.502 and comes out as
    // 0.5.
    return QStringLiteral("rgba(%1, %2, %3, %4)").arg(colour.red()).arg(colour.green()).arg(colour.blue()).arg(QString::number(colour.alphaF(), 'g', 2));
}

// toHtmlEscaped leaves the apostrophe alone. It is replaced afterwards, because the "&" of an
// entity put in earlier would itself be escaped.
QString escapeHTML(const QString& text) { return text.toHtmlEscaped().replace(QLatin1Char('\''), QStringLiteral("&#39;")); }

QString makeNonce() {
    std::array<quint32, 4> words{};
    // Four 32-bit words from the system's random source make 16 bytes, or 24 characters of Base64.
    QRandomGenerator::system()->fillRange(words.data(), int(words.size()));
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(words.data()), int(sizeof(words))).toBase64());
}

QString contentSecurityPolicy(const QString& nonce) {
    const QString local = QStringLiteral("https: http://127.0.0.1:* http://localhost:* data:");
    const QString scripts = nonce.isEmpty() ? QStringLiteral("'none'") : QStringLiteral("'nonce-%1'").arg(nonce);
    return QStringLiteral("default-src 'none'; script-src %1; style-src 'unsafe-inline'; img-src %2; media-src %2; font-src %2; "
                          "frame-src 'none'; form-action 'none'; object-src 'none'; base-uri 'none'")
        .arg(scripts, local);
}

QString contentSecurityPolicyMeta(const QString& nonce) {
    // The policy's single quotes become entities inside the attribute, and the HTML parser turns
    // them back before the policy is read.
    return QStringLiteral("<meta http-equiv=\"Content-Security-Policy\" content=\"%1\">").arg(escapeHTML(contentSecurityPolicy(nonce)));
}

bool followLink(const QUrl& url) {
    const QString scheme = url.scheme().toLower();
    kit::Application& app = kit::Application::shared();
    // An https address needs a host to be opened; an internal one is opened only if the
    // application says it can.
    if (scheme == QLatin1String("https") && !url.host().isEmpty()) app.openURL(url);
    else if (scheme == kit::Application::internalScheme && app.canOpenURL(url)) app.openURL(url);
    return false;
}

bool followTappedLink(const kit::WebView* view, const QUrl& url) {
    // A document moving itself (a refresh, a redirect) leaves nothing: only the user's tap does.
    if (!view || !view->isDecidingTappedLink()) return false;
    return followLink(url);
}

kit::WebView* makeDetailWebView(DetailWebViewOptions options) {
    auto* webView = options.startWhenDrawn ? new kit::WebView(kit::WebView::StartWhenDrawn{}) : new kit::WebView;
    webView->setBackgroundColor(Qt::transparent);
    webView->addUserScript(options.viewportFix ? noCalloutScript() + webViewFixScript() : noCalloutScript());
    webView->decideNavigation = [webView](const QUrl& url) { return followTappedLink(webView, url); };
    return webView;
}

} // namespace BVWebDetail

// The web view is the QObject parent, so it deletes this object along with itself.
BVWebForegroundReveal::BVWebForegroundReveal(kit::WebView* webView, bool revealTransparent)
    : QObject(webView), m_webView(webView), m_revealTransparent(revealTransparent) {
    auto& center = sys::NotificationCenter::defaultCenter();
    m_foregroundObserver = center.addObserver(kit::Application::willEnterForegroundNotification, [this](const sys::Notification&) { willEnterForeground(); });
    m_activeObserver = center.addObserver(kit::Application::didBecomeActiveNotification, [this](const sys::Notification&) { didBecomeActive(); });
}

BVWebForegroundReveal::~BVWebForegroundReveal() {
    auto& center = sys::NotificationCenter::defaultCenter();
    // Both callbacks capture a bare `this`, so they must be removed before the object is gone.
    center.removeObserver(m_foregroundObserver);
    center.removeObserver(m_activeObserver);
}

void BVWebForegroundReveal::willEnterForeground() {
    if (!m_webView || !m_webView->isVisible()) return;
    // Records that the view was hidden here, so didBecomeActive shows it again even without
    // m_revealTransparent.
    m_pendingReveal = true;
    m_webView->setAlpha(0);
}

void BVWebForegroundReveal::didBecomeActive() {
    if (!m_webView || !m_webView->isVisible()) return;
    m_webView->resetPageZoom();
    // The script answers later, when this object or the web view may already be gone, so the
    // callback holds a guarded pointer and checks both.
    QPointer<BVWebForegroundReveal> self(this);
    m_webView->evaluateJavaScript(BVWebDetail::webViewFixScript(), [self](const QJsonValue&, const QString&) {
        if (!self || !self->m_webView) return;
        // The script's result and error are ignored, so a failed fix still brings the page back.
        // Without a pending reveal, only a fully transparent view is changed, and only with
        // m_revealTransparent set.
        if (self->m_pendingReveal) {
            self->m_pendingReveal = false;
            self->m_webView->setAlpha(1);
        } else if (self->m_revealTransparent && self->m_webView->alpha() == 0) {
            self->m_webView->setAlpha(1);
        }
    });
}
