#include "kit/web/WebView.h"

#include "kit/ViewPrivate.h"
#include "kit/anim/Clock.h"
#include "kit/app/Application.h"
#include "kit/controller/NavigationController.h"
#include "kit/controller/ScreenTransition.h"
#include "kit/gesture/ForeignTouch.h"
#include "kit/gesture/Gestures.h"
#include "kit/theme/Theme.h"
#include "rx/Disposable.h"
#include "rx/Scheduler.h"

#include <QChildEvent>
#include <QCoreApplication>
#include <QDebug>
#include <QHash>
#include <QHostAddress>
#include <QImage>
#include <QJsonObject>
#include <QMouseEvent>
#include <QPalette>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace kit {

namespace {

WebView::BackendMaker& webBackendMaker() {
    static WebView::BackendMaker maker;
    return maker;
}

bool& pagesWaitForFirstFrame() {
    static bool wait = false;
    return wait;
}

std::function<bool()>& pagesWaitWhile() {
    static std::function<bool()> costly;
    return costly;
}

// Where no backend maker is set (test programs that do not look at pages): nothing is drawn and
// every load fails at once.
WebError noEngine() { return WebError::kit(WebError::Kind::Other, WebError::kitNoEngine, QStringLiteral("no web engine")); }
WebError unsupportedURL() { return WebError::kit(WebError::Kind::UnsupportedURL, WebError::kitUnsupportedURL, QStringLiteral("unsupported URL")); }

class NullWebBackend : public WebBackend {
public:
    QWidget* widget() override { return nullptr; }
    void load(const QUrl&, int, WebCachePolicy) override {
        if (events.started) events.started();
        if (events.failed) events.failed(noEngine());
    }
    void evaluate(const QString&, Result done) override {
        if (done) done(QJsonValue(QJsonValue::Undefined), QStringLiteral("no web engine"));
    }
    void stop() override {}
};

// The stand-in page of a web view made StartWhenDrawn, until the view is drawn: it draws
// nothing and keeps what it is asked, for the page to do when it comes. A load starts the
// navigation at once: the page's own start of it is then not told again.
class PendingWebBackend : public WebBackend {
public:
    QWidget* widget() override { return nullptr; }
    void load(const QUrl& url, int timeoutMs, WebCachePolicy cachePolicy) override {
        html.reset();
        this->url = url;
        this->timeoutMs = timeoutMs;
        this->cachePolicy = cachePolicy;
        tellStarted();
    }
    void loadHTML(const QString& html, const QUrl& baseUrl) override {
        this->html = html;
        url = baseUrl;
        tellStarted();
    }
    void reload() override {}
    void evaluate(const QString& script, Result done) override { evaluations.push_back({script, std::move(done)}); }
    void stop() override {
        html.reset();
        url.reset();
    }
    void setScrollBarsShown(bool shown) override { scrollBarsShown = shown; }
    void setPageZoom(double factor) override { zoom = factor; }
    void captureWholePage(std::function<void(const QImage&)> done) override { captures.push_back(std::move(done)); }

    void tellStarted() {
        startTold = true;
        if (events.started) events.started();
    }

    std::optional<QUrl> url;       // the page or document base to load, if any
    bool startTold = false;        // a load's start has been told
    std::optional<QString> html;   // with `url` as its base: a document to show
    int timeoutMs = 15000;
    WebCachePolicy cachePolicy = WebCachePolicy::useProtocolCachePolicy;
    std::optional<bool> scrollBarsShown;
    std::optional<double> zoom;
    std::vector<std::pair<QString, Result>> evaluations;
    std::vector<std::function<void(const QImage&)>> captures;
};

// The colour seen behind `view`: the nearest opaque background among it and its superviews, under
// the translucent ones nearer to it; the window's own colour where none is opaque.
QColor backdropOf(const View* view) {
    QList<QColor> layers; // nearest first
    QColor base;
    for (const View* v = view; v; v = v->superview()) {
        const QColor c = v->backgroundColor();
        if (!c.isValid() || c.alpha() == 0) continue;
        if (c.alpha() == 255) {
            base = c;
            break;
        }
        layers.append(c);
    }
    if (!base.isValid()) base = view->window()->palette().color(QPalette::Window);
    base.setAlpha(255);
    for (auto it = layers.crbegin(); it != layers.crend(); ++it) {
        const double a = it->alphaF();
        base = QColor::fromRgbF(float(it->redF() * a + base.redF() * (1 - a)), float(it->greenF() * a + base.greenF() * (1 - a)),
                                float(it->blueF() * a + base.blueF() * (1 - a)));
    }
    return base;
}

// How long a press at an edge of the page waits, unmoved, for an edge gesture before it is the
// page's: a press held that long is no swipe, and the page has it in time for its own long press.
constexpr int heldPressMs = 150;

// Sits on the page's widget and its children (the engine's widgets, which take the mouse before any
// view of the kit's could): a left press where an edge gesture of the kit's may begin
// (beginsOverForeignWidget) is held back from the page while that gesture decides. Recognised, the
// drag is the gesture's and the page never sees it; declined (a tap, a drag the other way, a press
// held still), the page gets what was held, in order, and the rest of the drag as it comes.
class PageTouchFilter : public QObject {
public:
    explicit PageTouchFilter(View* host) : QObject(host), m_host(host) {}
    ~PageTouchFilter() override { m_timer.dispose(); }

    void watch(QWidget* widget) {
        widget->installEventFilter(this);
        for (QWidget* child : widget->findChildren<QWidget*>()) child->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        switch (e->type()) {
        case QEvent::ChildAdded:
        case QEvent::ChildPolished:
            // The engine makes the widget that takes its input as the page comes.
            if (auto* child = qobject_cast<QWidget*>(static_cast<QChildEvent*>(e)->child())) watch(child);
            return false;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::MouseButtonRelease: break;
        default: return false;
        }
        if (m_replaying || !m_host || !watched->isWidgetType()) return false;
        return mouse(static_cast<QWidget*>(watched), static_cast<QMouseEvent*>(e));
    }

private:
    enum class Phase { Idle, Held, Gesture, Page };

    bool mouse(QWidget* widget, QMouseEvent* e) {
        const QPointF root = m_host->rootView()->mapFromGlobal(e->globalPosition());
        const bool left = e->button() == Qt::LeftButton;
        switch (e->type()) {
        case QEvent::MouseButtonPress:
            if (!left) return m_phase == Phase::Held || m_phase == Phase::Gesture;
            // A press the widget under it passed on to its parent was seen there first.
            if (widget->childAt(widget->mapFromGlobal(e->globalPosition()).toPoint())) return false;
            m_held.clear();
            if (!beginForeignTouch(m_host, root)) {
                m_phase = Phase::Page;
                return false;
            }
            m_phase = Phase::Held;
            m_widget = widget;
            hold(e);
            waitForMove();
            return true;
        case QEvent::MouseButtonDblClick:
            if (m_phase == Phase::Held) hold(e);
            return m_phase == Phase::Held || m_phase == Phase::Gesture;
        case QEvent::MouseMove:
            if (!(e->buttons() & Qt::LeftButton)) return false;
            if (m_phase == Phase::Gesture) {
                moveForeignTouch(root);
                return true;
            }
            if (m_phase != Phase::Held) return false;
            switch (moveForeignTouch(root)) {
            case ForeignTouchState::Recognised:
                m_timer.dispose();
                m_held.clear();
                m_phase = Phase::Gesture;
                return true;
            case ForeignTouchState::Undecided: hold(e); return true;
            case ForeignTouchState::Declined: release(); return false;
            }
            return false;
        case QEvent::MouseButtonRelease: {
            if (!left) return m_phase == Phase::Held || m_phase == Phase::Gesture;
            const Phase phase = std::exchange(m_phase, Phase::Idle);
            if (phase == Phase::Gesture) {
                endForeignTouch(root);
                return true;
            }
            if (phase != Phase::Held) return false;
            m_timer.dispose();
            if (endForeignTouch(root) == ForeignTouchState::Recognised) {
                m_held.clear();
                return true;
            }
            // A tap: the page has the press now and the release after it.
            release();
            m_phase = Phase::Idle;
            return false;
        }
        default: return false;
        }
    }

    void hold(QMouseEvent* e) { m_held.emplace_back(e->clone()); }

    void waitForMove() {
        m_timer.dispose();
        QPointer<PageTouchFilter> self(this);
        m_timer = Clock::scheduler()->scheduleAfter(rx::Duration(heldPressMs), [self] {
            if (!self || self->m_phase != Phase::Held) return;
            cancelForeignTouch();
            self->release();
        });
    }

    // The touch is the page's: what was held reaches it as it came.
    void release() {
        m_timer.dispose();
        m_phase = Phase::Page;
        std::vector<std::unique_ptr<QEvent>> held = std::exchange(m_held, {});
        if (!m_widget) return;
        m_replaying = true;
        for (auto& e : held)
            if (m_widget) QCoreApplication::sendEvent(m_widget, e.get());
        m_replaying = false;
    }

    QPointer<View> m_host;
    QPointer<QWidget> m_widget;
    Phase m_phase = Phase::Idle;
    std::vector<std::unique_ptr<QEvent>> m_held;
    rx::Disposable m_timer;
    bool m_replaying = false;
};

bool isLoopbackHost(const QString& host) {
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0) return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

} // namespace

bool admitWebNavigation(const QUrl& url) {
    const QString scheme = url.scheme().toLower();
    if (url.isValid() && !url.host().isEmpty()) {
        if (scheme == QLatin1String("https")) return true;
        if (scheme == QLatin1String("http") && isLoopbackHost(url.host())) return true;
    }
    if (scheme == Application::internalScheme) {
        Application::shared().openURL(url);
        return false;
    }
    qWarning().noquote() << "Web view: refused" << url.toDisplayString(QUrl::RemoveUserInfo | QUrl::RemoveQuery).left(200);
    return false;
}

void WebBackend::loadHTML(const QString&, const QUrl&) {
    if (events.started) events.started();
    if (events.failed) events.failed(noEngine());
}

void WebBackend::captureWholePage(std::function<void(const QImage&)> done) {
    if (done) done(QImage());
}

struct WebView::Private : View::Private {
    std::unique_ptr<WebBackend> backend;
    QUrl url;
    bool loading = false;
    double progress = 0;
    QHash<QString, std::function<void(const QJsonValue&)>> handlers;
    QList<WebUserScript> userScripts;
    QPointF scrollOffset;
    QSizeF contentSize;
    int timeoutMs = 15000;
    bool opensNewWindows = true;
    bool decidingTap = false;  // what isDecidingTappedLink answers while decideNavigation runs
    bool showsScriptDialogs = true;
    bool opensAppRoutes = true;
    QColor backdrop;
    bool backdropQueued = false;
    // A view made StartWhenDrawn, until its page is made: the stand-in in `backend`, and the
    // maker of the page.
    PendingWebBackend* pending = nullptr;
    std::optional<WebView::BackendMaker> pageMaker;
    bool startQueued = false;
    bool historySwipes = false;
    PageTouchFilter* touchFilter = nullptr;
};

WebView::WebView(QWidget* parent) : WebView(firstBackend(false), parent) { awaitFirstFrame(); }

WebView::WebView(std::unique_ptr<WebBackend> backend, QWidget* parent) : View(std::make_unique<Private>(), parent) {
    auto* d = d_func();
    d->backend = backend ? std::move(backend) : std::make_unique<NullWebBackend>();
    if (QWidget* w = d->backend->widget()) w->setParent(this);
    d->touchFilter = new PageTouchFilter(this);
    watchPageTouches();
    addHistorySwipe(true);
    addHistorySwipe(false);
    connectBackend();
    updateBackdrop(false);
    // A switch recolours the views behind this one through their own bindings, in any order.
    QPointer<WebView> self(this);
    Theme::bind(this, QStringLiteral("webViewBackdrop"), [self](int) {
        if (self) self->updateBackdrop(true);
    });
}

std::unique_ptr<WebBackend> WebView::firstBackend(bool startWhenDrawn) {
    const bool costly = pagesWaitWhile() && pagesWaitWhile()();
    if ((startWhenDrawn && pagesWaitForFirstFrame()) || costly) return std::make_unique<PendingWebBackend>();
    return webBackendMaker() ? webBackendMaker()() : nullptr;
}

WebView::WebView(StartWhenDrawn, QWidget* parent) : WebView(firstBackend(true), parent) { awaitFirstFrame(); }

void WebView::awaitFirstFrame() {
    auto* d = d_func();
    d->pending = dynamic_cast<PendingWebBackend*>(d->backend.get());
    if (d->pending) d->pageMaker = webBackendMaker();
}

void WebView::setPagesWaitForFirstFrame(bool wait) { pagesWaitForFirstFrame() = wait; }

void WebView::setPagesWaitWhile(std::function<bool()> costly) { pagesWaitWhile() = std::move(costly); }

void WebView::startPage() {
    auto* d = d_func();
    if (!d->pending) return;
    std::unique_ptr<WebBackend> standIn = std::exchange(d->backend, nullptr);
    PendingWebBackend* pending = std::exchange(d->pending, nullptr);
    const BackendMaker maker = std::move(*d->pageMaker);
    d->pageMaker.reset();
    std::unique_ptr<WebBackend> page = maker ? maker() : nullptr;
    d->backend = page ? std::move(page) : std::make_unique<NullWebBackend>();
    WebBackend* backend = d->backend.get();
    if (QWidget* w = backend->widget()) {
        w->setParent(this);
        w->setGeometry(bounds().toAlignedRect());
        w->show();
    }
    watchPageTouches();
    connectBackend();
    if (pending->startTold && (pending->html || pending->url)) {
        // The view has told this navigation's start already.
        backend->events.started = [started = std::move(backend->events.started), repeat = std::make_shared<bool>(true)] {
            if (std::exchange(*repeat, false)) return;
            if (started) started();
        };
    }
    if (!d->handlers.isEmpty()) backend->setScriptMessageNames(d->handlers.keys());
    if (!d->userScripts.isEmpty()) backend->setUserScripts(d->userScripts);
    if (pending->scrollBarsShown) backend->setScrollBarsShown(*pending->scrollBarsShown);
    if (pending->zoom) backend->setPageZoom(*pending->zoom);
    if (d->backdrop.isValid()) backend->setBackdropColor(d->backdrop);
    if (pending->html) backend->loadHTML(*pending->html, pending->url.value_or(QUrl()));
    else if (pending->url) backend->load(*pending->url, pending->timeoutMs, pending->cachePolicy);
    for (auto& [script, done] : pending->evaluations) backend->evaluate(script, std::move(done));
    for (auto& done : pending->captures) backend->captureWholePage(std::move(done));
}

WebView::~WebView() {
    auto* d = d_func();
    d->handlers.clear();
    d->backend->events = {};
    d->backend->stop();
    d->backend.reset();
}

WebView::Private* WebView::d_func() const { return static_cast<Private*>(viewPrivate()); }

WebView::BackendMaker WebView::setBackendMaker(BackendMaker maker) { return std::exchange(webBackendMaker(), std::move(maker)); }

WebBackend* WebView::backend() const { return d_func()->backend.get(); }

void WebView::connectBackend() {
    QPointer<WebView> self(this);
    auto setProgress = [self](double p) {
        if (!self) return;
        self->d_func()->progress = p;
        if (self->estimatedProgressChanged) self->estimatedProgressChanged(p);
    };
    WebBackend::Events& events = d_func()->backend->events;
    events.started = [self, setProgress] {
        if (!self) return;
        self->d_func()->loading = true;
        if (self->didStartProvisionalNavigation) self->didStartProvisionalNavigation();
        setProgress(0.1);
    };
    // A load's estimate only grows.
    events.progress = [self, setProgress](double p) {
        if (self && self->d_func()->loading) setProgress(std::clamp(p, self->d_func()->progress, 1.0));
    };
    events.finished = [self, setProgress] {
        if (!self) return;
        self->d_func()->loading = false;
        setProgress(1);
        if (self->didFinishNavigation) self->didFinishNavigation();
    };
    events.failed = [self, setProgress](const WebError& error) {
        if (!self) return;
        self->d_func()->loading = false;
        setProgress(1);
        if (self->didFailNavigation) self->didFailNavigation(error);
    };
    events.navigation = [self](const QUrl& url, bool isMainFrame, bool tapped) {
        if (self && !self->d_func()->opensAppRoutes && url.scheme().compare(Application::internalScheme, Qt::CaseInsensitive) == 0) return false;
        if (self && isMainFrame && self->decideNavigation) {
            const bool before = std::exchange(self->d_func()->decidingTap, tapped);
            const bool allowed = self->decideNavigation(url);
            if (self) self->d_func()->decidingTap = before;
            return allowed;
        }
        return admitWebNavigation(url);
    };
    events.message = [self](const QString& name, const QJsonValue& body) {
        if (!self) return;
        const auto handler = self->d_func()->handlers.value(name);
        if (handler) handler(body);
    };
    // A new window is a navigation of the page's own: let through, it loads here (unless the view
    // opens none).
    events.newWindow = [self](const QUrl& url) {
        if (!self || !url.isValid() || !self->d_func()->opensNewWindows) return;
        if (!self->d_func()->opensAppRoutes && url.scheme().compare(Application::internalScheme, Qt::CaseInsensitive) == 0) return;
        if (self->decideNavigation ? self->decideNavigation(url) : admitWebNavigation(url)) self->load(url, self->d_func()->timeoutMs);
    };
    events.scriptDialogsShown = [self] { return self && self->d_func()->showsScriptDialogs; };
    events.scrolled = [self](const QPointF& offset) {
        if (!self || self->d_func()->scrollOffset == offset) return;
        self->d_func()->scrollOffset = offset;
        if (self->scrollOffsetChanged) self->scrollOffsetChanged(offset);
    };
    events.contentSize = [self](const QSizeF& size) {
        if (!self || self->d_func()->contentSize == size) return;
        self->d_func()->contentSize = size;
        if (self->contentSizeChanged) self->contentSizeChanged(size);
    };
    events.response = [self](int status, const QUrl& url) {
        if (self && self->didReceiveResponse) self->didReceiveResponse(status, url);
    };
    events.download = [self](const WebDownload& download) -> std::optional<QString> {
        if (!self || !self->downloadDestination) return std::nullopt;
        return self->downloadDestination(download);
    };
    events.downloadFinished = [self](const WebDownload& download, const QString& path, bool saved) {
        if (!self || !self->didFinishDownload) return false;
        self->didFinishDownload(download, path, saved);
        return true;
    };
}

void WebView::load(const QUrl& url, int timeoutMs, WebCachePolicy cachePolicy) {
    auto* d = d_func();
    if (!admitWebNavigation(url)) {
        if (url.scheme() == Application::internalScheme) return; // the route opened; the page stays
        d->url = url;
        d->backend->stop();
        d->backend->events.started();
        d->backend->events.failed(unsupportedURL());
        return;
    }
    d->url = url;
    d->timeoutMs = timeoutMs;
    d->backend->load(url, timeoutMs, cachePolicy);
}

void WebView::reload() {
    auto* d = d_func();
    if (d->url.isEmpty()) return;
    d->backend->reload();
}

bool WebView::canGoBack() const { return d_func()->backend->canGoBack(); }

void WebView::goBack() {
    if (canGoBack()) d_func()->backend->goBack();
}

bool WebView::canGoForward() const { return d_func()->backend->canGoForward(); }

void WebView::goForward() {
    if (canGoForward()) d_func()->backend->goForward();
}

void WebView::setAllowsBackForwardNavigationGestures(bool allows) { d_func()->historySwipes = allows; }
bool WebView::allowsBackForwardNavigationGestures() const { return d_func()->historySwipes; }

void WebView::watchPageTouches() {
    auto* d = d_func();
    if (QWidget* w = d->backend->widget()) d->touchFilter->watch(w);
}

// A drag from the leading edge (`back`) or the trailing one through the page's history: the page
// follows the finger and, let go past half the width or flung, goes back or forward. It claims a
// start only while there is an entry to go to, so that otherwise the gestures around the view
// (the navigation's swipe back at the leading edge) have the drag.
void WebView::addHistorySwipe(bool back) {
    auto* pan = new PanGestureRecognizer;
    // How far the drag has gone towards where the swipe moves the page (positive), in points.
    const auto along = [this, back](QPointF translation) {
        const double towardsTrailing = isRightToLeft() ? -translation.x() : translation.x();
        return back ? towardsTrailing : -towardsTrailing;
    };
    const auto startsSwipe = [this, back](QPointF start) {
        if (!allowsBackForwardNavigationGestures() || !(back ? canGoBack() : canGoForward())) return false;
        const double fromLeading = isRightToLeft() ? bounds().width() - start.x() : start.x();
        const double fromEdge = back ? fromLeading : bounds().width() - fromLeading;
        return fromEdge >= 0 && fromEdge <= NavigationController::edgeWidth;
    };
    pan->shouldBegin = [this, along, startsSwipe](GestureRecognizer* g) {
        auto* p = static_cast<PanGestureRecognizer*>(g);
        const QPointF t = p->translation(this);
        return startsSwipe(p->location(this) - t) && along(t) > std::abs(t.y());
    };
    pan->beginsOverForeignWidget = [this, startsSwipe](QPointF rootPoint) { return startsSwipe(rootPoint - convertPoint(QPointF(), nullptr)); };
    pan->addAction([this, back, along](GestureRecognizer* g) {
        auto* p = static_cast<PanGestureRecognizer*>(g);
        QWidget* page = backend()->widget();
        const double w = bounds().width();
        const double dx = std::clamp(along(p->translation(this)), 0.0, w);
        // The page moves the way the finger does: towards the trailing side going back.
        const double shift = (back != isRightToLeft()) ? dx : -dx;
        switch (g->state()) {
        case GestureRecognizer::State::Began:
        case GestureRecognizer::State::Changed:
            if (page) page->move(int(std::lround(shift)), 0);
            break;
        case GestureRecognizer::State::Ended:
        case GestureRecognizer::State::Cancelled: {
            if (page) page->move(0, 0);
            // Past half way, or flung that way, as the navigation's swipe back.
            const bool completes = g->state() == GestureRecognizer::State::Ended && (dx > w / 2 || along(p->velocity(this)) > 500);
            if (completes) back ? goBack() : goForward();
            break;
        }
        default: break;
        }
    });
    addGestureRecognizer(pan);
}

void WebView::loadHTMLString(const QString& html, const QUrl& baseUrl) {
    auto* d = d_func();
    const QString scheme = baseUrl.scheme().toLower();
    const bool baseAdmitted = baseUrl.isEmpty() || (scheme != Application::internalScheme && admitWebNavigation(baseUrl));
    d->url = baseUrl;
    if (!baseAdmitted) {
        d->backend->stop();
        d->backend->events.started();
        d->backend->events.failed(unsupportedURL());
        return;
    }
    d->backend->loadHTML(html, baseUrl);
}

void WebView::addUserScript(const QString& source, WebUserScript::Time time) {
    auto* d = d_func();
    d->userScripts.append({source, time});
    d->backend->setUserScripts(d->userScripts);
}


void WebView::removeAllUserScripts() {
    auto* d = d_func();
    d->userScripts.clear();
    d->backend->setUserScripts(d->userScripts);
}

void WebView::resetPageZoom() { d_func()->backend->setPageZoom(1.0); }

void WebView::setShowsScrollIndicators(bool shown) { d_func()->backend->setScrollBarsShown(shown); }

void WebView::setOpensNewWindowRequests(bool opens) { d_func()->opensNewWindows = opens; }

void WebView::setShowsScriptDialogs(bool shown) { d_func()->showsScriptDialogs = shown; }

void WebView::setOpensAppRoutes(bool opens) { d_func()->opensAppRoutes = opens; }

QPointF WebView::scrollOffset() const { return d_func()->scrollOffset; }
QSizeF WebView::contentSize() const { return d_func()->contentSize; }

QUrl WebView::url() const { return d_func()->url; }
bool WebView::isLoading() const { return d_func()->loading; }
bool WebView::isDecidingTappedLink() const { return d_func()->decidingTap; }
double WebView::estimatedProgress() const { return d_func()->progress; }

void WebView::evaluateJavaScript(const QString& script, WebBackend::Result done) {
    d_func()->backend->evaluate(script, std::move(done));
}

void WebView::captureWholePage(std::function<void(const QImage&)> done) { d_func()->backend->captureWholePage(std::move(done)); }

const QString WebView::pullPastTopHandlerName = QStringLiteral("bvPullPastTop");

namespace {

// Watches single-finger and left-button drags that start on the page scrolled to its top and go
// down first; while one lasts it posts the distance (screen coordinates, which the view moving
// under the finger does not change) and keeps the page from scrolling, then posts the release.
const char* const pullPastTopScript = R"JS(
(function () {
    var start = null, pulling = false;
    function atTop() {
        var e = document.scrollingElement || document.documentElement;
        return (window.scrollY || (e && e.scrollTop) || 0) <= 0;
    }
    function post(body) {
        var h = window.webkit && window.webkit.messageHandlers && window.webkit.messageHandlers.bvPullPastTop;
        if (h) h.postMessage(body);
    }
    function down(y) { start = atTop() ? y : null; pulling = false; }
    function move(y, e) {
        if (start === null) return;
        var distance = y - start;
        if (!pulling) {
            if (distance < 0 || !atTop()) start = null;
            if (distance <= 0 || start === null) return;
            pulling = true;
        }
        post({ distance: Math.max(0, distance) });
        if (e.cancelable) e.preventDefault();
    }
    function up() {
        if (pulling) post({ released: true });
        start = null;
        pulling = false;
    }
    addEventListener('touchstart', function (e) { if (e.touches.length === 1) down(e.touches[0].screenY); else up(); }, { capture: true, passive: true });
    addEventListener('touchmove', function (e) { if (e.touches.length === 1) move(e.touches[0].screenY, e); }, { capture: true, passive: false });
    addEventListener('touchend', up, true);
    addEventListener('touchcancel', up, true);
    addEventListener('mousedown', function (e) { if (e.button === 0) down(e.screenY); }, true);
    addEventListener('mousemove', function (e) { if (e.buttons & 1) move(e.screenY, e); else up(); }, true);
    addEventListener('mouseup', up, true);
    addEventListener('blur', up);
})();
)JS";

} // namespace

void WebView::observePullsPastTop(std::function<void(double distance)> pulled, std::function<void()> released) {
    if (!hasScriptMessageHandler(pullPastTopHandlerName)) addUserScript(QString::fromUtf8(pullPastTopScript), WebUserScript::Time::DocumentStart);
    addScriptMessageHandler(pullPastTopHandlerName, [pulled = std::move(pulled), released = std::move(released)](const QJsonValue& body) {
        const QJsonObject message = body.toObject();
        if (message.value(QStringLiteral("released")).toBool()) {
            if (released) released();
        } else if (message.value(QStringLiteral("distance")).isDouble()) {
            if (pulled) pulled(std::max(0.0, message.value(QStringLiteral("distance")).toDouble()));
        }
    });
}

void WebView::addScriptMessageHandler(const QString& name, std::function<void(const QJsonValue& body)> handler) {
    auto* d = d_func();
    d->handlers.insert(name, std::move(handler));
    d->backend->setScriptMessageNames(d->handlers.keys());
}

void WebView::removeScriptMessageHandler(const QString& name) {
    auto* d = d_func();
    d->handlers.remove(name);
    d->backend->setScriptMessageNames(d->handlers.keys());
}

bool WebView::hasScriptMessageHandler(const QString& name) const { return d_func()->handlers.contains(name); }

void WebView::layoutSubviews() {
    if (QWidget* w = d_func()->backend->widget()) w->setGeometry(bounds().toAlignedRect());
    updateBackdrop(false);
}

void WebView::draw(QPainter& painter, const QRectF& rect) {
    View::draw(painter, rect);
    // The page comes once this frame is out; on a screen that a push or pop is sliding, or that a
    // presentation or dismissal is moving, once a frame after that transition is out, so that
    // making the page (for the run's first page, starting the engine) does not hold up its frames.
    auto* d = d_func();
    if (d->pending && !std::exchange(d->startQueued, true)) {
        QPointer<WebView> self(this);
        const auto drawAgain = [self] {
            if (!self) return;
            self->d_func()->startQueued = false;
            self->update();
        };
        const bool moving = awaitNavigationTransitionHolding(this, drawAgain) || awaitPresentationTransitionHolding(this, drawAgain);
        if (!moving) {
            QTimer::singleShot(0, this, [self] {
                if (self) self->startPage();
            });
        }
    }
    // A view behind this one that changed its colour repaints this one too.
    updateBackdrop(true);
}

// The page is drawn on the colour behind the view instead of being transparent: the engine draws a
// transparent page above every other widget of the window, so that a screen presented over it, or
// any view stacked above it, would show the page through.
void WebView::updateBackdrop(bool later) {
    auto* d = d_func();
    if (later) {
        if (std::exchange(d->backdropQueued, true)) return;
        QPointer<WebView> self(this);
        QTimer::singleShot(0, this, [self] {
            if (!self) return;
            self->d_func()->backdropQueued = false;
            self->updateBackdrop(false);
        });
        return;
    }
    const QColor backdrop = backdropOf(this);
    if (backdrop == d->backdrop) return;
    d->backdrop = backdrop;
    d->backend->setBackdropColor(backdrop);
}

} // namespace kit

#include "moc_WebView.cpp"
