#include "kit/web/RecordingWebBackend.h"

namespace kit {

void RecordingWebBackend::load(const QUrl& url, int timeoutMs, WebCachePolicy cachePolicy) {
    loads.append(url);
    timeouts.append(timeoutMs);
    cachePolicies.append(cachePolicy);
    if (events.started) events.started();
}

void RecordingWebBackend::loadHTML(const QString& html, const QUrl& baseUrl) {
    htmls.append(html);
    htmlBases.append(baseUrl);
    if (events.started) events.started();
}

void RecordingWebBackend::setUserScripts(const QList<WebUserScript>& sources) {
    userScriptList = sources;
    userScripts.clear();
    for (const WebUserScript& script : sources) userScripts.append(script.source);
}

void RecordingWebBackend::reload() {
    ++reloads;
    if (events.started) events.started();
}

void RecordingWebBackend::goBack() {
    if (history.isEmpty()) return;
    ++backs;
    const QUrl back = history.takeLast();
    if (events.navigation && !events.navigation(back, true, false)) return;
    loads.append(back);
    if (events.started) events.started();
}

bool RecordingWebBackend::navigate(const QUrl& url, bool isMainFrame, bool tapped) {
    return events.navigation && events.navigation(url, isMainFrame, tapped);
}

void RecordingWebBackend::openNewWindow(const QUrl& url) {
    if (events.newWindow) events.newWindow(url);
}

void RecordingWebBackend::scrollTo(const QPointF& offset) {
    if (events.scrolled) events.scrolled(offset);
}

void RecordingWebBackend::setContentSize(const QSizeF& size) {
    if (events.contentSize) events.contentSize(size);
}

std::optional<QString> RecordingWebBackend::startDownload(const WebDownload& download) {
    return events.download ? events.download(download) : std::nullopt;
}

bool RecordingWebBackend::finishDownload(const WebDownload& download, const QString& path, bool saved) {
    return events.downloadFinished && events.downloadFinished(download, path, saved);
}

void RecordingWebBackend::evaluate(const QString& script, Result done) {
    scripts.append(script);
    if (done) done(QJsonValue(QJsonValue::Undefined), QString());
}

void RecordingWebBackend::reportProgress(double progress) {
    if (events.progress) events.progress(progress);
}

void RecordingWebBackend::finish() {
    if (events.finished) events.finished();
}

void RecordingWebBackend::fail(const QString& error) { fail(WebError{WebError::Kind::Network, QStringLiteral("connection"), -1, error}); }

void RecordingWebBackend::fail(const WebError& error) {
    if (events.failed) events.failed(error);
}

void RecordingWebBackend::postMessage(const QString& name, const QJsonValue& body) {
    if (events.message) events.message(name, body);
}

} // namespace kit
