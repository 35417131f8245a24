#pragma once

#include "kit/web/WebView.h"

#include <QString>

class QTextBrowser;

namespace kit {

// The kit's web page backend: fetches the page over http or https and shows its HTML as rich
// text (the subset QTextDocument lays out: text, headings, lists, tables, CSS colours and fonts).
// Script is the call subset of WebScript.h, run on evaluation and on links whose address is
// "javascript:<script>":
// - window.webkit.messageHandlers.<name>.postMessage(body) posts `body` to the web view's handler;
// - window.setTheme(name) gives the page's <body> the class `name` (the pages style both themes
//   by that class) and shows it again at the same place.
// Other links do nothing: the page leads nowhere but through its script.
class WebPageView : public WebBackend {
public:
    WebPageView();
    ~WebPageView() override;

    QWidget* widget() override;
    void load(const QUrl& url, int timeoutMs) override;
    void evaluate(const QString& script, Result done) override;
    void stop() override;

    QTextBrowser* browser() const;
    // The page's HTML as shown (after the script's changes).
    QString html() const;
    // Runs the script of a link's address as a tap on the link would.
    void followLink(const QUrl& link);

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace kit
