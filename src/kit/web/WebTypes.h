#pragma once
// Plain values a web view, its backend and the web engine module hand each other.

#include <QString>
#include <QUrl>

namespace kit {

// Why a navigation failed.
struct WebError {
    enum class Kind {
        Cancelled,       // stopped, or replaced by another navigation before it showed
        UnsupportedURL,  // an address of no scheme the page may go to
        Interrupted,     // the answer became a download instead of a page
        TimedOut,        // no page within the load's time
        Network,         // the host, the connection or the name lookup failed
        Certificate,     // the site's certificate was refused
        HTTP,            // the server answered with an error status
        Other,
    };
    Kind kind = Kind::Other;
    // Where `code` comes from: "kit" (the web view's own refusals and time-outs), "connection",
    // "dns", "internal", "certificate", "http" (the engine's network codes, negative), "http-status"
    // (the server's status code), "engine" (none given).
    QString domain;
    int code = 0;
    // The engine's text of it, for the console.
    QString text;
    // The address whose load failed, as the engine names it (empty when it names none).
    QUrl url;

    // The codes of the domain "kit".
    static constexpr int kitUnsupportedURL = 1;
    static constexpr int kitTimedOut = 2;
    static constexpr int kitNoEngine = 3;
    static WebError kit(Kind kind, int code, const QString& text) { return {kind, QStringLiteral("kit"), code, text}; }
};

// Where a load of a web view takes the page's main document from. The page's other resources
// (pictures, scripts, style sheets) follow the HTTP cache's rules in either case.
enum class WebCachePolicy {
    // The HTTP cache's rules: a copy the server let be kept is shown while it is fresh.
    useProtocolCachePolicy,
    // Always from the network, whatever copy is kept; the new answer replaces it.
    reloadIgnoringLocalCacheData,
};

// A file the page hands over (a link with "download", or an answer the engine cannot show).
struct WebDownload {
    quint64 id = 0;
    QUrl url;
    QString suggestedName;
    QString mimeType;
};

// A script every page loaded from now on runs in its main frame: before the page's own scripts
// (document start) or once the document has been parsed (document end).
struct WebUserScript {
    enum class Time { DocumentStart, DocumentEnd };
    QString source;
    Time time = Time::DocumentEnd;
    bool operator==(const WebUserScript&) const = default;
};

} // namespace kit
