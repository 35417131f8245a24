#include "kit/web/RecordingWebBackend.h"

namespace kit {

void RecordingWebBackend::load(const QUrl& url, int timeoutMs) {
    loads.append(url);
    timeouts.append(timeoutMs);
    if (events.started) events.started();
}

void RecordingWebBackend::loadHTML(const QString& html, const QUrl& baseUrl) {
    htmls.append(html);
    htmlBases.append(baseUrl);
    if (events.started) events.started();
}

bool RecordingWebBackend::navigate(const QUrl& url, bool isMainFrame) { return events.navigation && events.navigation(url, isMainFrame); }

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

void RecordingWebBackend::fail(const QString& error) {
    if (events.failed) events.failed(error);
}

void RecordingWebBackend::postMessage(const QString& name, const QJsonValue& body) {
    if (events.message) events.message(name, body);
}

} // namespace kit
