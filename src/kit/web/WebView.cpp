#include "kit/web/WebView.h"

#include "kit/ViewPrivate.h"
#include "kit/web/WebPageView.h"

#include <QHash>
#include <QPointer>
#include <algorithm>
#include <utility>

namespace kit {

namespace {
WebView::BackendMaker& webBackendMaker() {
    static WebView::BackendMaker maker;
    return maker;
}
} // namespace

struct WebView::Private : View::Private {
    std::unique_ptr<WebBackend> backend;
    QUrl url;
    bool loading = false;
    double progress = 0;
    QHash<QString, std::function<void(const QJsonValue&)>> handlers;
};

WebView::WebView(QWidget* parent) : WebView(webBackendMaker() ? webBackendMaker()() : std::make_unique<WebPageView>(), parent) {}

WebView::WebView(std::unique_ptr<WebBackend> backend, QWidget* parent) : View(std::make_unique<Private>(), parent) {
    auto* d = d_func();
    d->backend = backend ? std::move(backend) : std::make_unique<WebPageView>();
    if (QWidget* w = d->backend->widget()) w->setParent(this);
    connectBackend();
}

WebView::~WebView() {
    auto* d = d_func();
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
    events.progress = [self, setProgress](double p) {
        if (self && self->d_func()->loading) setProgress(std::clamp(p, 0.0, 1.0));
    };
    events.finished = [self, setProgress] {
        if (!self) return;
        self->d_func()->loading = false;
        setProgress(1);
        if (self->didFinishNavigation) self->didFinishNavigation();
    };
    events.failed = [self, setProgress](const QString& error) {
        if (!self) return;
        self->d_func()->loading = false;
        setProgress(1);
        if (self->didFailNavigation) self->didFailNavigation(error);
    };
    events.message = [self](const QString& name, const QJsonValue& body) {
        if (!self) return;
        const auto handler = self->d_func()->handlers.value(name);
        if (handler) handler(body);
    };
}

void WebView::load(const QUrl& url, int timeoutMs) {
    auto* d = d_func();
    d->url = url;
    const QString scheme = url.scheme();
    if (!url.isValid() || (scheme != QLatin1String("https") && scheme != QLatin1String("http")) || url.host().isEmpty()) {
        d->backend->stop();
        d->backend->events.started();
        d->backend->events.failed(QStringLiteral("unsupported URL"));
        return;
    }
    d->backend->load(url, timeoutMs);
}

QUrl WebView::url() const { return d_func()->url; }
bool WebView::isLoading() const { return d_func()->loading; }
double WebView::estimatedProgress() const { return d_func()->progress; }

void WebView::evaluateJavaScript(const QString& script, WebBackend::Result done) {
    d_func()->backend->evaluate(script, std::move(done));
}

void WebView::addScriptMessageHandler(const QString& name, std::function<void(const QJsonValue& body)> handler) {
    d_func()->handlers.insert(name, std::move(handler));
}

void WebView::removeScriptMessageHandler(const QString& name) { d_func()->handlers.remove(name); }

bool WebView::hasScriptMessageHandler(const QString& name) const { return d_func()->handlers.contains(name); }

void WebView::layoutSubviews() {
    if (QWidget* w = d_func()->backend->widget()) w->setGeometry(bounds().toAlignedRect());
}

} // namespace kit

#include "moc_WebView.cpp"
