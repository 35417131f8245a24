#pragma once

#include "kit/web/WebSchemeHandler.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QString>
#include <QUrl>
#include <functional>
#include <memory>
#include <optional>

// Answers a web view's requests for the article pages' own scheme ("customscheme") from a
// one-day file cache, and fetches what is missing or stale. A file per address, named by the
// address's UTF-8 bytes in hexadecimal, in the folder "Test" of the caches; each file's MIME type
// in the settings store under the same name. The address is fetched over https (http for this
// machine), so that the scheme's content can load at all. A task stopped before its answer gets
// none; a task that cannot be answered fails. Answers come on the main thread.
class XRCWebViewSchemeHandler : public kit::WebSchemeHandler {
public:
    // The scheme the article pages' pictures come by.
    static constexpr const char* scheme = "customscheme";
    // The answer of one fetch: its data and MIME type (empty when the server named none), or an error.
    struct Fetched {
        std::optional<QByteArray> data;
        QString mimeType;
        QString error;
    };
    using Fetch = std::function<void(const QUrl& url, std::function<void(const Fetched&)> done)>;

    static constexpr qint64 lifetimeSeconds = 86400;

    // Fetches over the network unless `fetch` is given; the time is the system's unless `now` is.
    explicit XRCWebViewSchemeHandler(Fetch fetch = {}, std::function<QDateTime()> now = {});
    ~XRCWebViewSchemeHandler() override;

    const QString module = QStringLiteral("Test");

    // Starts a task; the returned number stops it.
    quint64 start(Task task) override;
    void stop(quint64 taskId) override;

    static QString hexStrings(const QByteArray& bytes);
    // The cache folder, made when missing; empty without a caches folder.
    QString cacheDirectoryPath() const;
    // True when the file's time cannot be read or it is more than one day old.
    bool isCacheExpired(const QString& path) const;
    static QString sniffMIMEType(const QByteArray& data);
    // The address fetched for a task's address.
    static QUrl fetchAddress(const QUrl& url);

private:
    void answer(quint64 taskId, const QByteArray& data, const QString& mimeType);
    void fail(quint64 taskId, const QString& error);
    struct Private;
    std::unique_ptr<Private> d;
};
