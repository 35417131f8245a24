#include "kit/image/ImageLoader.h"

#include "kit/image/Image.h"
#include "sys/DataFolder.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <list>
#include <utility>

namespace kit {

namespace {
constexpr int memoryLimit = 200;
}

struct ImageLoader::Private {
    QNetworkAccessManager* network = nullptr;
    RequestHeaders headers;
    // Least recently used at the front.
    std::list<std::pair<QString, Image>> memory;
    struct Waiter {
        std::shared_ptr<bool> cancelled;
        std::function<void(const Image&)> done;
    };
    struct Download {
        QPointer<QNetworkReply> reply;
        std::vector<Waiter> waiters;
    };
    QHash<QString, Download> inFlight;

    static QString key(const QUrl& url) { return url.toString(QUrl::FullyEncoded); }

    static QString diskPath(const QString& key) {
        const QString folder = sys::DataFolder::cachesPath() + QStringLiteral("/ImageCache");
        QDir().mkpath(folder);
        return folder + QLatin1Char('/') +
               QString::fromLatin1(QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha1).toHex());
    }

    Image fromMemory(const QString& k) {
        for (auto it = memory.begin(); it != memory.end(); ++it)
            if (it->first == k) {
                memory.splice(memory.end(), memory, it);
                return memory.back().second;
            }
        return {};
    }

    void remember(const QString& k, const Image& image) {
        memory.emplace_back(k, image);
        if (int(memory.size()) > memoryLimit) memory.pop_front();
    }

    void finish(const QString& k, const QByteArray& bytes) {
        Download download = inFlight.take(k);
        Image image = Image::fromData(bytes, 1);
        if (!image.isNull()) {
            remember(k, image);
            QFile f(diskPath(k));
            if (f.open(QIODevice::WriteOnly)) f.write(bytes);
        }
        for (auto& w : download.waiters)
            if (!*w.cancelled && w.done) w.done(image);
    }
};

ImageLoader& ImageLoader::shared() {
    static ImageLoader loader;
    return loader;
}

ImageLoader::ImageLoader() : d(std::make_unique<Private>()) {}
ImageLoader::~ImageLoader() {
    // Downloads still running are dropped unheard: an aborted reply reports at once, and the app's
    // loader goes at exit, after the image decoders have gone.
    const QHash<QString, Private::Download> inFlight = std::exchange(d->inFlight, {});
    for (const auto& dl : inFlight)
        if (dl.reply) {
            QObject::disconnect(dl.reply, nullptr, nullptr, nullptr);
            dl.reply->abort();
        }
    delete d->network;
}

void ImageLoader::Ticket::cancel() {
    if (flag) *flag = true;
}


ImageLoader::Ticket ImageLoader::load(const QUrl& url, std::function<void(const Image&)> done) {
    Ticket ticket{std::make_shared<bool>(false)};
    const QString k = Private::key(url);
    if (Image cached = d->fromMemory(k); !cached.isNull()) {
        done(cached);
        return ticket;
    }
    if (QFile f(Private::diskPath(k)); f.open(QIODevice::ReadOnly)) {
        Image image = Image::fromData(f.readAll(), 1);
        if (!image.isNull()) {
            d->remember(k, image);
            done(image);
            return ticket;
        }
    }
    auto& download = d->inFlight[k];
    download.waiters.push_back({ticket.flag, std::move(done)});
    if (download.reply) return ticket;
    if (!d->network) d->network = new QNetworkAccessManager;
    QNetworkRequest request(url);
    if (d->headers)
        for (const auto& [name, value] : d->headers(url)) request.setRawHeader(name, value);
    QNetworkReply* reply = d->network->get(request);
    download.reply = reply;
    QObject::connect(reply, &QNetworkReply::finished, reply, [this, k, reply] {
        reply->deleteLater();
        if (!d->inFlight.contains(k) || d->inFlight[k].reply != reply) return;
        const QByteArray bytes = reply->error() == QNetworkReply::NoError ? reply->readAll() : QByteArray();
        d->finish(k, bytes);
    });
    // Give up a download once every waiter has cancelled.
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [this, k, reply] {
        auto it = d->inFlight.find(k);
        if (it == d->inFlight.end()) return;
        const bool anyone = std::any_of(it->waiters.begin(), it->waiters.end(), [](auto& w) { return !*w.cancelled; });
        if (!anyone) {
            d->inFlight.erase(it);
            reply->abort();
        }
    });
    return ticket;
}

void ImageLoader::setRequestHeaders(RequestHeaders headers) { d->headers = std::move(headers); }

void ImageLoader::clearMemoryCache() { d->memory.clear(); }

int ImageLoader::downloadsInFlight() const { return int(d->inFlight.size()); }

} // namespace kit
