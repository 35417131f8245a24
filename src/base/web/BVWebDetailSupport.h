#pragma once

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <optional>

namespace kit {
class WebView;
} // namespace kit

// The pieces of the screens that show a document the app builds itself (message and announcement
// details, news articles): the detail web view and its scripts, the lengths and escaping of the
// built HTML, its content policy and what a tapped link does.
namespace BVWebDetail {

// Turns off the long-press callout and text selection of the page.
QString noCalloutScript();
// Makes the page fit the view: a fixed device-width viewport, media no wider than the page, text
// at its own size, then a resize event. Errors inside are swallowed.
QString webViewFixScript();

// A design length scaled to the screen width as CSS text: the shortest decimal that reads back as
// the same number, with ".0" when whole, and "px" ("16.0px" on a 375-point-wide phone).
QString cssLength(double designLength, std::optional<double> screenWidth = std::nullopt);
// A colour as CSS text: "#RRGGBB" when opaque, else "rgba(r, g, b, a)".
QString cssColor(const QColor& colour);
// `text` as HTML text: & < > " ' written as entities.
QString escapeHTML(const QString& text);

// A fresh random nonce for the one script a built document may run.
QString makeNonce();
// The Content-Security-Policy of a built document: no script but the one carrying `nonce` (none
// when empty), styles inline, images, media and fonts over https or from this machine, no frames,
// forms or plugins.
QString contentSecurityPolicy(const QString& nonce = QString());
// The meta element that states contentSecurityPolicy(nonce) in a document's head.
QString contentSecurityPolicyMeta(const QString& nonce = QString());

// What a tap on a link of a built document does: an https address opens outside the app, a
// registered route through the app's router, anything else nothing. The page never navigates:
// always false, as a web view's decideNavigation.
bool followLink(const QUrl& url);
// followLink for a navigation `view` is deciding, when the user tapped the link; a document moving
// itself (a refresh in its body, a redirect) opens nothing. Always false.
bool followTappedLink(const kit::WebView* view, const QUrl& url);

struct DetailWebViewOptions {
    // The viewport fix runs after the no-callout lines at document end (the previews leave it out).
    bool viewportFix = true;
    // The page is made once the view has been drawn (kit::WebView::StartWhenDrawn).
    bool startWhenDrawn = false;
};

// The detail web view: a clear page that runs the no-callout lines (and the viewport fix) at
// document end in its main frame, and whose links go through followLink.
kit::WebView* makeDetailWebView(DetailWebViewOptions options = {});

} // namespace BVWebDetail

// Hides a detail web view while the app comes back to the foreground and shows it again once the
// page has been fitted anew: on will-enter-foreground the view goes transparent; on
// did-become-active the page zoom is reset and the viewport fix evaluated, and when that is done
// the view is shown again where it was hidden on the way (or, with `revealTransparent`, wherever
// it is transparent). Acts only while the web view is shown in a window; ends with the web view.
class BVWebForegroundReveal : public QObject {
public:
    BVWebForegroundReveal(kit::WebView* webView, bool revealTransparent);
    ~BVWebForegroundReveal() override;

    bool pendingReveal() const { return m_pendingReveal; }
    void willEnterForeground();
    void didBecomeActive();

private:
    QPointer<kit::WebView> m_webView;
    bool m_revealTransparent;
    bool m_pendingReveal = false;
    quint64 m_foregroundObserver = 0;
    quint64 m_activeObserver = 0;
};
