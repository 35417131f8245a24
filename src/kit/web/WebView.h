#pragma once

#include "kit/View.h"
#include "kit/web/WebTypes.h"

#include <QColor>
#include <QJsonValue>
#include <QList>
#include <QPointF>
#include <QSizeF>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <memory>
#include <optional>

class QImage;

namespace kit {

// Whether a web view may go to `url`, for its own loads and for every navigation of its pages:
// https anywhere and http only to this machine (localhost, 127.0.0.0/8, ::1) load; a "bv://" route
// is handed to the app's router (Application::openURL) and the page stays; any other address is
// refused with one console line.
bool admitWebNavigation(const QUrl& url);

// What draws a web view's page and runs its script: the web engine (WebEngine.h) in the app,
// none where no backend maker is set; tests install a recording one.
class WebBackend {
public:
    // How the backend reports to its web view; set by the view before anything is loaded.
    struct Events {
        std::function<void()> started;             // a navigation began
        std::function<void(double)> progress;      // estimated progress, 0 to 1
        std::function<void()> finished;            // the page is shown
        std::function<void(const WebError&)> failed; // the navigation failed, with the reason
        // The page's script posted `body` to the handler `name`.
        std::function<void(const QString& name, const QJsonValue& body)> message;
        // Whether a navigation the page asks for (a link, a script, a frame) may go out; `tapped`
        // when the user followed a link.
        std::function<bool(const QUrl& url, bool isMainFrame, bool tapped)> navigation;
        // The page asks for a new window for `url`; the backend opens none.
        std::function<void(const QUrl& url)> newWindow;
        // Whether the page's alert, confirm and prompt may show; unset or true: they show.
        std::function<bool()> scriptDialogsShown;
        // The page's scroll offset and its content's size, as they change.
        std::function<void(const QPointF& offset)> scrolled;
        std::function<void(const QSizeF& size)> contentSize;
        // The server's status for the page's load at `url`, told as the load ends.
        std::function<void(int status, const QUrl& url)> response;
        // A download of the page: the path to save it under, empty to refuse it; none leaves it
        // to the backend (the app's downloads folder and its toast).
        std::function<std::optional<QString>(const WebDownload& download)> download;
        // The download ended (saved at `path`, or failed); false leaves the telling to the backend.
        std::function<bool(const WebDownload& download, const QString& path, bool saved)> downloadFinished;
    };
    using Result = std::function<void(const QJsonValue& result, const QString& error)>;

    virtual ~WebBackend() = default;
    // The widget that shows the page; the web view takes it in and sizes it. Null: nothing drawn.
    virtual QWidget* widget() = 0;
    virtual void load(const QUrl& url, int timeoutMs, WebCachePolicy cachePolicy) = 0;
    // Shows `html` as the page (its origin that of `baseUrl`, none when empty). Without a page:
    // the navigation starts and fails.
    virtual void loadHTML(const QString& html, const QUrl& baseUrl);
    // Runs `script` in the page; `done` (may be empty) gets its result or an error, later.
    virtual void evaluate(const QString& script, Result done) = 0;
    virtual void stop() = 0;
    // Loads the current page again; without one nothing happens.
    virtual void reload() {}
    virtual bool canGoBack() const { return false; }
    virtual void goBack() {}
    virtual bool canGoForward() const { return false; }
    virtual void goForward() {}
    // The handler names the web view has; the pages loaded from now on find these under
    // window.webkit.messageHandlers.
    virtual void setScriptMessageNames(const QStringList& names) { (void)names; }
    // The scripts the pages loaded from now on run, main frame only, each at its time.
    virtual void setUserScripts(const QList<WebUserScript>& scripts) { (void)scripts; }
    // Whether the page draws scroll bars (none unless set).
    virtual void setScrollBarsShown(bool shown) { (void)shown; }
    virtual void setPageZoom(double factor) { (void)factor; }
    // The opaque colour the page is drawn on: that of the views behind its web view.
    virtual void setBackdropColor(const QColor& color) { (void)color; }
    // The whole page from its top, as tall as its content; a null image where nothing is drawn.
    virtual void captureWholePage(std::function<void(const QImage&)> done);
    Events events;
};

// A web page in a view: loads an address, tells its estimated progress and how navigations end,
// runs script in the page and hands the messages the page's script posts
// (window.webkit.messageHandlers.<name>.postMessage(body)) to the handler registered under that
// name; a message for a name without a handler is dropped.
class WebView : public View {
    Q_OBJECT
public:
    using BackendMaker = std::function<std::unique_ptr<WebBackend>()>;

    // A web view on the backend of setBackendMaker. Its page is made at once, except while making
    // one is costly (setPagesWaitWhile): then, as in a view made StartWhenDrawn, once the view has
    // been drawn.
    explicit WebView(QWidget* parent = nullptr);
    WebView(std::unique_ptr<WebBackend> backend, QWidget* parent = nullptr);
    // A web view whose page is made only once the view has been drawn, so that the frame that
    // first shows it never waits for its page (nor, for the run's first page, for the web engine
    // to start). What is asked of the page before then (a load, scripts, handlers, evaluations) is
    // done then, in order; backend() is a stand-in that draws nothing until then. A load asked
    // meanwhile starts the navigation at once (didStartProvisionalNavigation, the first progress),
    // so that the frame shows it loading, and the page's own start of it is not told again.
    // On a screen that an animated push, pop or swipe back is moving, or an animated presentation
    // or dismissal (the slide up or down, the fade), the page is made once a frame after that
    // transition is out, so that no frame of the transition waits for it either.
    // Only where pages wait for their first frame (setPagesWaitForFirstFrame, setPagesWaitWhile);
    // elsewhere such a view makes its page at once, as any other.
    struct StartWhenDrawn {};
    explicit WebView(StartWhenDrawn, QWidget* parent = nullptr);
    // Whether the views made StartWhenDrawn wait for their first frame: on for a backend whose
    // pages are costly to make (the web engine, whose first page starts it: WebEngine::install),
    // off by default.
    static void setPagesWaitForFirstFrame(bool wait);
    // While `costly` answers true, every web view made waits for its first frame as one made
    // StartWhenDrawn does: for the web engine, until it has started (its first page starts it, a
    // few hundred milliseconds), so that the first frame of the run's first web screen does not
    // wait for it, while later web views make their pages at once. Unset by default.
    static void setPagesWaitWhile(std::function<bool()> costly);
    ~WebView() override;

    // The backend of the web views made from now on (none: a backend that draws nothing and fails
    // every load). Returns the one before.
    static BackendMaker setBackendMaker(BackendMaker maker);
    WebBackend* backend() const;

    // Loads `url` when admitWebNavigation lets it (a "bv://" route opens and the page stays); any
    // other address fails the navigation at once. A load not finished within `timeoutMs` fails.
    // `cachePolicy` says whether the page's document may come from the HTTP cache.
    void load(const QUrl& url, int timeoutMs = 15000, WebCachePolicy cachePolicy = WebCachePolicy::useProtocolCachePolicy);
    // Loads the current page again (within the last load's time); without one nothing happens.
    void reload();
    // Whether the page has an earlier entry in its history, and going back to it.
    bool canGoBack() const;
    void goBack();
    // Whether the page has a later entry in its history (one it went back from), and going to it.
    bool canGoForward() const;
    void goForward();
    // Whether a drag from the view's leading edge goes back in the page's history while it has an
    // earlier entry (without one, the drag is left to the gestures around the view, such as the
    // navigation's swipe back), and one from the trailing edge forward while it has a later one.
    // Off unless set.
    void setAllowsBackForwardNavigationGestures(bool allows);
    bool allowsBackForwardNavigationGestures() const;
    // Shows the document `html`; its origin is that of `baseUrl` (https or this machine's http),
    // none when empty. An address of another kind fails the navigation at once.
    void loadHTMLString(const QString& html, const QUrl& baseUrl = QUrl());
    QUrl url() const;
    bool isLoading() const;
    double estimatedProgress() const;
    void evaluateJavaScript(const QString& script, WebBackend::Result done = {});
    // A picture of the whole page, e.g. to save or share it.
    void captureWholePage(std::function<void(const QImage&)> done);

    // A script every page loaded from now on runs in its main frame: at document end (once the
    // document has been parsed) or at document start (before any script of the page), after
    // those of the same time added before it.
    void addUserScript(const QString& source, WebUserScript::Time time = WebUserScript::Time::DocumentEnd);
    // Removes every user script, for the pages loaded from now on.
    void removeAllUserScripts();
    // Puts the page's zoom back to its own size.
    void resetPageZoom();
    // Whether the page draws its scroll bars (off, as on a phone, unless set); a page that shows
    // them may style them (::-webkit-scrollbar).
    void setShowsScrollIndicators(bool shown);
    // Whether a page's request for a new window (a link with a target, window.open) is let through
    // as a navigation of the page in this view (on unless set) or does nothing.
    void setOpensNewWindowRequests(bool opens);
    // Whether the page's alert, confirm and prompt show as the kit's alerts (on unless set); off,
    // nothing shows and the script goes on as if each had been dismissed.
    void setShowsScriptDialogs(bool shown);
    // Whether a link or script of the page, in any frame, may open an app route ("bv://...") (on
    // unless set); off, such an address does nothing and the page stays.
    void setOpensAppRoutes(bool opens);

    // The page's scroll offset and its content's size (CSS pixels), as last reported.
    QPointF scrollOffset() const;
    QSizeF contentSize() const;
    std::function<void(const QPointF& offset)> scrollOffsetChanged;
    std::function<void(const QSizeF& size)> contentSizeChanged;

    // Decides the navigations the page itself asks for in its main frame (a tapped link, a script
    // setting the address); false keeps the page where it is. Unset: admitWebNavigation decides.
    // The web view's own loads and reloads and the page's frames are not asked; going back is (the
    // page before may be one the view now refuses), and so are redirects. A page's request for a new
    // window (a link with a target, window.open) is asked too, and when let through loads in this
    // view: no second web view is made.
    std::function<bool(const QUrl& url)> decideNavigation;
    // While decideNavigation runs: whether the page asks because the user tapped a link (rather
    // than a script, a refresh, a redirect or a form moving it on its own).
    bool isDecidingTappedLink() const;

    // Downloads of this view's page. `downloadDestination` gives the path a download is saved
    // under (empty: refused); `didFinishDownload` hears where it went (or that it failed). Unset:
    // the app's downloads folder and its toast.
    std::function<QString(const WebDownload& download)> downloadDestination;
    std::function<void(const WebDownload& download, const QString& path, bool saved)> didFinishDownload;

    // Pulls past the top of the page: the pages loaded from now on tell how far a finger (or a
    // pressed mouse) has been pulled down from where it went down on the page scrolled to its top
    // (screen points, growing from 0), and when it let go. The page does not scroll meanwhile. The
    // engine reports no overscroll itself: a script of the page watches the drags.
    void observePullsPastTop(std::function<void(double distance)> pulled, std::function<void()> released);
    static const QString pullPastTopHandlerName;

    void addScriptMessageHandler(const QString& name, std::function<void(const QJsonValue& body)> handler);
    void removeScriptMessageHandler(const QString& name);
    bool hasScriptMessageHandler(const QString& name) const;

    // The navigation's answers and each new estimated progress.
    std::function<void()> didStartProvisionalNavigation;
    std::function<void()> didFinishNavigation;
    std::function<void(const WebError& error)> didFailNavigation;
    // The server's status of the page's load and its address, as the load ends (before its finish
    // or failure is told); a load without an answer has none.
    std::function<void(int status, const QUrl& url)> didReceiveResponse;
    std::function<void(double progress)> estimatedProgressChanged;

    void layoutSubviews() override;

protected:
    void draw(QPainter& painter, const QRectF& rect) override;

private:
    struct Private;
    Private* d_func() const;
    static std::unique_ptr<WebBackend> firstBackend(bool startWhenDrawn);
    // Keeps the maker of the page when the view starts on the stand-in.
    void awaitFirstFrame();
    void connectBackend();
    // Hands the drags that start over the page's widget at an edge to the kit's gestures first.
    void watchPageTouches();
    void addHistorySwipe(bool back);
    // Replaces the stand-in of a view made StartWhenDrawn by its page.
    void startPage();
    // Tells the backend the colour of the views behind this one, when it changed; `later` waits
    // for the current paint or theme switch to end.
    void updateBackdrop(bool later);
};

} // namespace kit
