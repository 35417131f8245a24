#pragma once

#include "kit/web/WebView.h"

#include <QColor>
#include <QList>
#include <QStringList>
#include <functional>

namespace kit {

// A web backend that shows nothing and records what its web view asks of it: the addresses
// loaded and the scripts evaluated. A test plays the page's part: it reports progress, ends
// navigations, posts script messages, scrolls, asks for new windows and hands over downloads;
// `history` stands for the page's back list.
class RecordingWebBackend : public WebBackend {
public:
    QWidget* widget() override { return nullptr; }
    void load(const QUrl& url, int timeoutMs, WebCachePolicy cachePolicy) override;
    void loadHTML(const QString& html, const QUrl& baseUrl) override;
    void setUserScripts(const QList<WebUserScript>& sources) override;
    void setPageZoom(double factor) override { zooms.append(factor); }
    void setScrollBarsShown(bool shown) override { scrollBarsShown = shown; }
    void setScriptMessageNames(const QStringList& names) override { scriptMessageNames = names; }
    void setBackdropColor(const QColor& color) override { backdrops.append(color); }
    void evaluate(const QString& script, Result done) override;
    void stop() override { ++stops; }
    void reload() override;
    bool canGoBack() const override { return !history.isEmpty(); }
    void goBack() override;
    // Kept for the test to answer with the picture of the page.
    void captureWholePage(std::function<void(const QImage&)> done) override { captures.append(std::move(done)); }

    // The page's part.
    void reportProgress(double progress);
    void finish();
    void fail(const QString& error = QStringLiteral("The request timed out."));
    void fail(const WebError& error);
    void postMessage(const QString& name, const QJsonValue& body);
    // The page asks to go to `url` (a tapped link in its main frame): whether it may.
    // `tapped`: as the user's tap on a link (false: the page moving on its own).
    bool navigate(const QUrl& url, bool isMainFrame = true, bool tapped = true);
    // The page asks for a new window (a link with a target, window.open).
    void openNewWindow(const QUrl& url);
    void scrollTo(const QPointF& offset);
    void setContentSize(const QSizeF& size);
    // The page hands over a download: the path the view chose (empty: refused; none: left to the
    // backend, which saves nothing here). Then it ends, saved or not.
    std::optional<QString> startDownload(const WebDownload& download);
    bool finishDownload(const WebDownload& download, const QString& path, bool saved);

    QList<QUrl> loads;
    QList<int> timeouts;
    QList<WebCachePolicy> cachePolicies;
    QStringList scripts;
    QStringList htmls;
    QList<QUrl> htmlBases;
    QStringList userScripts;  // the sources, in order
    QList<WebUserScript> userScriptList;
    QList<double> zooms;
    QList<QColor> backdrops; // each colour told, in order
    QList<QUrl> history;  // earlier pages, the last one first back
    QList<std::function<void(const QImage&)>> captures;
    int stops = 0;
    int reloads = 0;
    int backs = 0;
    bool scrollBarsShown = false;
    QStringList scriptMessageNames; // the handler names last told
};

} // namespace kit
