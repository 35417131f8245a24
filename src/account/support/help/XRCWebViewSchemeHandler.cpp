#include "account/support/help/XRCWebViewSchemeHandler.h"

#include "sys/DataFolder.h"
#include "sys/UserDefaults.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QSaveFile>

struct XRCWebViewSchemeHandler::Private {
    Fetch fetch;
    std::function<QDateTime()> now;
    QHash<quint64, Task> running;
    quint64 lastId = 0;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
    std::unique_ptr<QNetworkAccessManager> network;
};

namespace {

// The cache's fetch: a GET that asks the server for fresh data, 30 s at most.
void fetchOverNetwork(QNetworkAccessManager& network, const QUrl& url, std::function<void(const XRCWebViewSchemeHandler::Fetched&)> done) {
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    request.setTransferTimeout(30000);
    QNetworkReply* reply = network.get(request);
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, done] {
        XRCWebViewSchemeHandler::Fetched fetched;
        if (reply->error() == QNetworkReply::NoError) {
            fetched.data = reply->readAll();
            fetched.mimeType = reply->header(QNetworkRequest::ContentTypeHeader).toString().section(QLatin1Char(';'), 0, 0).trimmed();
        } else {
            fetched.error = reply->errorString();
        }
        reply->deleteLater();
        done(fetched);
    });
}

} // namespace

XRCWebViewSchemeHandler::XRCWebViewSchemeHandler(Fetch fetch, std::function<QDateTime()> now) : d(std::make_unique<Private>()) {
    d->fetch = std::move(fetch);
    d->now = now ? std::move(now) : [] { return QDateTime::currentDateTimeUtc(); };
    if (!d->fetch) {
        d->network = std::make_unique<QNetworkAccessManager>();
        QNetworkAccessManager* network = d->network.get();
        d->fetch = [network](const QUrl& url, std::function<void(const Fetched&)> done) { fetchOverNetwork(*network, url, std::move(done)); };
    }
}

XRCWebViewSchemeHandler::~XRCWebViewSchemeHandler() { *d->alive = false; }

QString XRCWebViewSchemeHandler::hexStrings(const QByteArray& bytes) { return QString::fromLatin1(bytes.toHex()); }

QString XRCWebViewSchemeHandler::cacheDirectoryPath() const {
    const QString caches = sys::DataFolder::cachesPath();
    if (caches.isEmpty()) return {};
    const QString path = caches + QLatin1Char('/') + module;
    QDir().mkpath(path);
    return path;
}

bool XRCWebViewSchemeHandler::isCacheExpired(const QString& path) const {
    const QFileInfo info(path);
    const QDateTime modified = info.exists() ? info.lastModified() : QDateTime();
    if (!modified.isValid()) return true;
    return modified.secsTo(d->now()) > lifetimeSeconds;
}

QString XRCWebViewSchemeHandler::sniffMIMEType(const QByteArray& data) {
    if (data.isEmpty()) return QStringLiteral("application/octet-stream");
    switch (quint8(data.at(0))) {
    case 0xFF: return QStringLiteral("image/jpeg");
    case 0x89: return QStringLiteral("image/png");
    case 0x47: return QStringLiteral("image/gif");
    case 0x25: return QStringLiteral("application/pdf");
    case 0xD0: return QStringLiteral("application/vnd");
    case 0x46: return QStringLiteral("text/plain");
    default: return QStringLiteral("application/octet-stream");
    }
}

QUrl XRCWebViewSchemeHandler::fetchAddress(const QUrl& url) {
    QUrl out(url);
    const QString host = url.host().toLower();
    const bool local = host == QLatin1String("localhost") || QHostAddress(host).isLoopback();
    out.setScheme(local ? QStringLiteral("http") : QStringLiteral("https"));
    return out;
}

quint64 XRCWebViewSchemeHandler::start(Task task) {
    const quint64 id = ++d->lastId;
    const QUrl url = task.url;
    d->running.insert(id, std::move(task));
    const QString folder = url.isValid() && !url.isEmpty() ? cacheDirectoryPath() : QString();
    if (folder.isEmpty()) {
        fail(id, QStringLiteral("no address or no cache folder"));
        return id;
    }
    const QString key = hexStrings(url.toString(QUrl::FullyEncoded).toUtf8());
    const QString path = folder + QLatin1Char('/') + key;
    if (!QFileInfo::exists(path) || isCacheExpired(path)) {
        QFile::remove(path);
        std::weak_ptr<bool> alive = d->alive;
        d->fetch(fetchAddress(url), [this, alive, id, key, path, url](const Fetched& fetched) {
            if (alive.expired()) return;
            if (!fetched.data) {
                const QString error = fetched.error.isEmpty() ? QStringLiteral("XRCWebViewSchemeHandler -1") : fetched.error;
                if (!fetched.error.isEmpty()) qDebug().noquote() << QStringLiteral("Error: %1 for URL: %2").arg(fetched.error, url.toString());
                fail(id, error);
                return;
            }
            const QString mime = fetched.mimeType.isEmpty() ? sniffMIMEType(*fetched.data) : fetched.mimeType;
            sys::UserDefaults::standard().set(mime, key);
            answer(id, *fetched.data, mime);
            // A write that fails (a name too long for the file system) is fetched again next time.
            QSaveFile file(path);
            if (file.open(QIODevice::WriteOnly)) {
                file.write(*fetched.data);
                file.commit();
            }
        });
        return id;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        fail(id, QStringLiteral("the cached file cannot be read"));
        return id;
    }
    const QByteArray data = file.readAll();
    const QString stored = sys::UserDefaults::standard().string(key);
    answer(id, data, stored.isEmpty() ? QStringLiteral("application/octet-stream") : stored);
    return id;
}

void XRCWebViewSchemeHandler::stop(quint64 taskId) { d->running.remove(taskId); }

void XRCWebViewSchemeHandler::answer(quint64 taskId, const QByteArray& data, const QString& mimeType) {
    const auto it = d->running.find(taskId);
    if (it == d->running.end()) return;
    const Task task = *it;
    d->running.erase(it);
    if (task.respond) task.respond(data, mimeType);
}

void XRCWebViewSchemeHandler::fail(quint64 taskId, const QString& error) {
    const auto it = d->running.find(taskId);
    if (it == d->running.end()) return;
    const Task task = *it;
    d->running.erase(it);
    if (task.fail) task.fail(error);
}
