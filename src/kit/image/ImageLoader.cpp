#include "kit/image/ImageLoader.h"

#include "kit/anim/Clock.h"
#include "kit/image/Image.h"
#include "sys/AtomicFile.h"
#include "sys/DataFolder.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QSet>
#include <QThreadPool>
#include <QtEndian>
#include <algorithm>
#include <list>
#include <utility>

namespace kit {

namespace {
constexpr int memoryLimit = 200;
constexpr int redirectLimit = 5;

// A disk cache entry: the magic, the picture's length (32 bits, big-endian), the SHA-1 of the
// picture, then the picture. An entry whose length or digest does not match is not whole.
constexpr char entryMagic[] = "BVIMG1\n";
constexpr qsizetype entryMagicSize = sizeof entryMagic - 1;
constexpr qsizetype entryDigestSize = 20;
constexpr qsizetype entryHeaderSize = entryMagicSize + 4 + entryDigestSize;

QByteArray cacheEntry(const QByteArray& picture) {
    QByteArray entry;
    entry.reserve(entryHeaderSize + picture.size());
    entry.append(entryMagic, entryMagicSize);
    char length[4];
    qToBigEndian(quint32(picture.size()), length);
    entry.append(length, 4);
    entry.append(QCryptographicHash::hash(picture, QCryptographicHash::Sha1));
    entry.append(picture);
    return entry;
}

// The length the header of an entry announces, or -1 when it is no entry.
qsizetype announcedLength(const QByteArray& header) {
    if (header.size() < entryHeaderSize || !header.startsWith(QByteArrayView(entryMagic, entryMagicSize))) return -1;
    return qsizetype(qFromBigEndian<quint32>(header.constData() + entryMagicSize));
}

// The picture of a whole entry; empty for a cut, altered or foreign file.
QByteArray pictureOfEntry(const QByteArray& entry) {
    const qsizetype length = announcedLength(entry);
    if (length <= 0 || entry.size() != entryHeaderSize + length) return {};
    QByteArray picture = entry.mid(entryHeaderSize);
    if (QCryptographicHash::hash(picture, QCryptographicHash::Sha1) != entry.mid(entryMagicSize + 4, entryDigestSize)) return {};
    return picture;
}

// Removes what is no whole entry from a cache folder by the cheap signs (header and size): files
// of an older form (among them pictures that needed the session, kept readable by others),
// pictures cut by a full disk, temporary files of an interrupted write.
void sweepCacheFolder(const QString& folder) {
    QDirIterator files(folder, QDir::Files | QDir::Hidden | QDir::System);
    while (files.hasNext()) {
        const QString path = files.next();
        QFile file(path);
        const bool whole = file.open(QIODevice::ReadOnly) && [&] {
            const qsizetype length = announcedLength(file.read(entryHeaderSize));
            return length > 0 && file.size() == entryHeaderSize + length;
        }();
        file.close();
        if (!whole) QFile::remove(path);
    }
}

bool isRedirect(int status) { return status == 301 || status == 302 || status == 303 || status == 307 || status == 308; }

} // namespace

struct ImageLoader::Private {
    QNetworkAccessManager* network = nullptr;
    RequestHeaders headers;
    rx::Duration stallTimeout{0};
    struct Remembered {
        QString key;
        Image image;
        bool session = false;  // fetched with the session's headers
    };
    // Least recently used at the front.
    std::list<Remembered> memory;
    struct Waiter {
        std::shared_ptr<bool> cancelled;
        std::function<void(const Image&)> done;
    };
    struct Download {
        QPointer<QNetworkReply> reply;
        std::vector<Waiter> waiters;
        // Some step of the way (the address or a redirect) carried the session's headers.
        bool session = false;
        int redirects = 0;
        bool decoding = false;  // fetched, its picture being decoded
        // The clock its stall is measured on (the kit's when it started), when it last heard from
        // the server, and the check that ends it once it has been silent for the time-out.
        rx::SchedulerPtr clock;
        rx::TimePoint heard{0};
        qint64 received = 0;
        rx::Disposable stallCheck;
    };
    QHash<QString, Download> inFlight;
    // Disk writes and sweeps, one at a time, off the main thread.
    QThreadPool disk;
    // Downloaded pictures are decoded here; the main thread only takes the result.
    QThreadPool decoding;
    // Lives on the main thread: a decoded picture reaches it as a queued call, which goes with it.
    QObject answers;
    QSet<QString> preparedFolders;

    Private() {
        disk.setMaxThreadCount(1);
        decoding.setMaxThreadCount(2);
    }

    static QString key(const QUrl& url) { return url.toString(QUrl::FullyEncoded); }

    QString diskPath(const QString& key) {
        // The folders are made (owner-only) and swept on a data folder's first picture, not on
        // every load, and on the disk thread: the main thread only reads the folder (a missing
        // one holds no picture), and whatever is stored in it later is stored after this.
        const QString folder = sys::DataFolder::filePath(QStringLiteral("Caches/ImageCache"));
        if (!preparedFolders.contains(folder)) {
            preparedFolders.insert(folder);
            disk.start([data = sys::DataFolder::path(), caches = sys::DataFolder::filePath(QStringLiteral("Caches")), folder] {
                // A data folder that has gone meanwhile (changed and removed) is not made again.
                if (!QFileInfo(data).isDir()) return;
                constexpr auto ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
                QDir().mkpath(folder);
                QFile::setPermissions(caches, ownerOnly);
                QFile::setPermissions(folder, ownerOnly);
                sweepCacheFolder(folder);
            });
        }
        return folder + QLatin1Char('/') +
               QString::fromLatin1(QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha1).toHex());
    }

    Image fromMemory(const QString& k) {
        for (auto it = memory.begin(); it != memory.end(); ++it)
            if (it->key == k) {
                memory.splice(memory.end(), memory, it);
                return memory.back().image;
            }
        return {};
    }

    void remember(const QString& k, const Image& image, bool session) {
        memory.push_back({k, image, session});
        if (int(memory.size()) > memoryLimit) memory.pop_front();
    }

    // Written whole or not at all: through a temporary file that replaces the entry only once
    // every byte is on disk, readable by the user alone.
    void store(const QString& k, const QByteArray& bytes) {
        const QString path = diskPath(k);
        disk.start([path, entry = cacheEntry(bytes)] {
            // A folder that has gone meanwhile (the data folder changed) is not made again.
            if (!QFileInfo(QFileInfo(path).path()).isDir()) return;
            // A failed write leaves the entry as it was (whole, or none); a cut one is refused on reading.
            sys::AtomicFile::write(path, entry, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        });
    }

    QNetworkRequest requestFor(const QUrl& url, bool* session) const {
        QNetworkRequest request(url);
        // Redirects are followed here, so that each address gets only the headers meant for it.
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        if (headers) {
            const auto extra = headers(url);
            for (const auto& [name, value] : extra) request.setRawHeader(name, value);
            if (!extra.isEmpty()) *session = true;
        }
        return request;
    }

    // Decodes a downloaded picture off the main thread; its waiters stay in flight meanwhile, so
    // that a load of the same address joins them. An SVG's renderer is made on the main thread,
    // which draws it.
    void decode(const QString& k, const QByteArray& bytes) {
        if (bytes.isEmpty() || Image::isVectorData(bytes)) {
            finish(k, bytes, Image::fromData(bytes, 1));
            return;
        }
        inFlight[k].decoding = true;
        decoding.start([this, k, bytes] {
            const Image image = Image::fromData(bytes, 1);
            QMetaObject::invokeMethod(&answers, [this, k, bytes, image] { finish(k, bytes, image); }, Qt::QueuedConnection);
        });
    }

    void finish(const QString& k, const QByteArray& bytes, const Image& image) {
        Download download = inFlight.take(k);
        if (!image.isNull()) {
            remember(k, image, download.session);
            // A picture that needed the session stays in memory only, and goes at sign-out.
            if (!download.session) store(k, bytes);
        }
        for (auto& w : download.waiters)
            if (!*w.cancelled && w.done) w.done(image);
    }

    void fetch(const QString& k, const QUrl& url);
    void watchForStall(const QString& k, QNetworkReply* reply);
    void giveUpStalled(const QString& k);
};

// Checks when the download would have been silent for the time-out since it last heard bytes; one
// that heard some meanwhile is checked again that much later.
void ImageLoader::Private::watchForStall(const QString& k, QNetworkReply* reply) {
    Download& download = inFlight[k];
    if (stallTimeout <= rx::Duration(0)) return;
    const rx::Duration left = download.heard + stallTimeout - download.clock->monotonicNow();
    download.stallCheck = download.clock->scheduleAfter(std::max(left, rx::Duration(0)), [this, k, reply] {
        auto it = inFlight.find(k);
        if (it == inFlight.end() || it->reply != reply) return;
        if (it->clock->monotonicNow() - it->heard >= stallTimeout) giveUpStalled(k);
        else watchForStall(k, reply);
    });
}

// A silent download fails as any failed one does: its waiters get no picture, nothing is cached,
// and the address is no longer in flight, so that its next load asks again.
void ImageLoader::Private::giveUpStalled(const QString& k) {
    // Deleting the reply cancels it; an abort would race a failure Qt may have queued for it.
    if (QNetworkReply* reply = inFlight[k].reply) {
        QObject::disconnect(reply, nullptr, nullptr, nullptr);
        reply->deleteLater();
    }
    finish(k, {}, Image());
}

void ImageLoader::Private::fetch(const QString& k, const QUrl& url) {
    Download& download = inFlight[k];
    QNetworkReply* reply = network->get(requestFor(url, &download.session));
    download.reply = reply;
    // Each step of the way (a redirect's target too) has the whole time-out to answer.
    download.clock = Clock::scheduler();
    download.heard = download.clock->monotonicNow();
    download.received = 0;
    watchForStall(k, reply);
    // The headers and every piece of the body count as heard (the progress signal is throttled).
    const auto heard = [this, k, reply] {
        auto it = inFlight.find(k);
        if (it == inFlight.end() || it->reply != reply) return;
        it->heard = it->clock->monotonicNow();
        it->received = reply->bytesAvailable();
    };
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, heard);
    QObject::connect(reply, &QNetworkReply::readyRead, reply, heard);
    QObject::connect(reply, &QNetworkReply::finished, reply, [this, k, reply] {
        reply->deleteLater();
        auto it = inFlight.find(k);
        if (it == inFlight.end() || it->reply != reply) return;
        it->stallCheck.dispose();
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (reply->error() == QNetworkReply::NoError && isRedirect(status)) {
            const QUrl next = reply->url().resolved(reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl());
            const bool downgrade = reply->url().scheme() == QLatin1String("https") && next.scheme() != QLatin1String("https");
            const bool web = next.scheme() == QLatin1String("http") || next.scheme() == QLatin1String("https");
            if (next.isValid() && web && !downgrade && ++it->redirects <= redirectLimit) {
                fetch(k, next);
                return;
            }
            decode(k, {});
            return;
        }
        decode(k, reply->error() == QNetworkReply::NoError ? reply->readAll() : QByteArray());
    });
    // Give up a download once every waiter has cancelled.
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [this, k, reply] {
        auto it = inFlight.find(k);
        if (it == inFlight.end() || it->reply != reply) return;
        const bool anyone = std::any_of(it->waiters.begin(), it->waiters.end(), [](auto& w) { return !*w.cancelled; });
        if (!anyone) {
            it->stallCheck.dispose();
            inFlight.erase(it);
            reply->abort();
        }
    });
}

ImageLoader& ImageLoader::shared() {
    static ImageLoader loader;
    return loader;
}

// The network client is made with the loader (at the app's start), not by the first picture that
// needs it, which would pay for it on a frame.
ImageLoader::ImageLoader() : d(std::make_unique<Private>()) { d->network = new QNetworkAccessManager; }
ImageLoader::~ImageLoader() {
    // Downloads still running are dropped unheard: an aborted reply reports at once, and the app's
    // loader goes at exit, after the image decoders have gone.
    const QHash<QString, Private::Download> inFlight = std::exchange(d->inFlight, {});
    for (const auto& dl : inFlight) {
        dl.stallCheck.dispose();
        if (dl.reply) {
            QObject::disconnect(dl.reply, nullptr, nullptr, nullptr);
            dl.reply->abort();
        }
    }
    delete d->network;
    // A picture still decoding is answered to nobody: its call to the main thread goes with `answers`.
    d->decoding.clear();
    d->decoding.waitForDone();
    d->disk.waitForDone();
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
    if (QFile f(d->diskPath(k)); f.open(QIODevice::ReadOnly)) {
        const QByteArray picture = pictureOfEntry(f.readAll());
        Image image = picture.isEmpty() ? Image() : Image::fromData(picture, 1);
        if (!image.isNull()) {
            d->remember(k, image, false);
            done(image);
            return ticket;
        }
        // Not whole (or not a picture): fetched again, and replaced once fetched.
        f.close();
        f.remove();
    }
    auto& download = d->inFlight[k];
    download.waiters.push_back({ticket.flag, std::move(done)});
    if (download.reply || download.decoding) return ticket;
    d->fetch(k, url);
    return ticket;
}

void ImageLoader::setRequestHeaders(RequestHeaders headers) { d->headers = std::move(headers); }

void ImageLoader::setStallTimeout(std::chrono::milliseconds timeout) { d->stallTimeout = timeout; }

void ImageLoader::clearMemoryCache() { d->memory.clear(); }

void ImageLoader::forgetSessionPictures() {
    d->memory.remove_if([](const Private::Remembered& r) { return r.session; });
}

void ImageLoader::waitForDiskWrites() { d->disk.waitForDone(); }

int ImageLoader::downloadsInFlight() const { return int(d->inFlight.size()); }

qint64 ImageLoader::bytesReceivedInFlight() const {
    qint64 total = 0;
    for (const auto& download : d->inFlight) total += download.received;
    return total;
}

} // namespace kit
