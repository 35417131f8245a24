#pragma once

#include "kit/web/WebView.h"

#include <QList>
#include <QStringList>

namespace kit {

// A web backend that shows nothing and records what its web view asks of it: the addresses
// loaded and the scripts evaluated. A test plays the page's part: it reports progress, ends
// navigations and posts script messages.
class RecordingWebBackend : public WebBackend {
public:
    QWidget* widget() override { return nullptr; }
    void load(const QUrl& url, int timeoutMs) override;
    void loadHTML(const QString& html, const QUrl& baseUrl) override;
    void setUserScripts(const QStringList& sources) override { userScripts = sources; }
    void setPageZoom(double factor) override { zooms.append(factor); }
    void evaluate(const QString& script, Result done) override;
    void stop() override { ++stops; }

    // The page's part.
    void reportProgress(double progress);
    void finish();
    void fail(const QString& error = QStringLiteral("The request timed out."));
    void postMessage(const QString& name, const QJsonValue& body);
    // The page asks to go to `url` (a tapped link in its main frame): whether it may.
    bool navigate(const QUrl& url, bool isMainFrame = true);

    QList<QUrl> loads;
    QList<int> timeouts;
    QStringList scripts;
    QStringList htmls;
    QList<QUrl> htmlBases;
    QStringList userScripts;
    QList<double> zooms;
    int stops = 0;
};

} // namespace kit
