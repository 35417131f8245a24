#pragma once

#include <QByteArray>
#include <QList>
#include <QUrl>
#include <chrono>
#include <functional>
#include <memory>
#include <utility>

class QNetworkAccessManager;

namespace kit {

class Image;

// Loads remote images once: a memory cache, then a disk cache in the data folder, then the
// network. Callers get a ticket; cancelling it (a reused cell) drops their callback, and a
// download nobody waits for any more is aborted. Callbacks run on the main thread; cached images
// answer at once, a downloaded one once a worker has decoded it (a load of the same address
// meanwhile waits with it). Redirects are followed by the loader, each address with its own
// headers; a picture fetched with headers (the session's) is kept in memory only. The disk cache
// keeps whole pictures only, readable by the user alone, written off the main thread. A download
// that hears nothing for the stall time-out (on the kit's clock) fails, so that a later load of its
// address fetches it afresh.
class ImageLoader {
public:
    class Ticket {
    public:
        void cancel();
        std::shared_ptr<bool> flag;
    };

    static ImageLoader& shared();
    ImageLoader();
    ~ImageLoader();

    Ticket load(const QUrl& url, std::function<void(const Image&)> done);
    // Headers a download of the address carries (a session for the app's own server's files);
    // by default none.
    using RequestHeaders = std::function<QList<std::pair<QByteArray, QByteArray>>(const QUrl&)>;
    void setRequestHeaders(RequestHeaders headers);
    // How long a download may go without a byte (from its start, or from the bytes it last got)
    // before it fails; zero, the default, lets it wait for ever. The request layer hands in its own
    // time-out.
    void setStallTimeout(std::chrono::milliseconds timeout);
    void clearMemoryCache();
    // Drops the pictures fetched with headers from the memory cache (at sign-out).
    void forgetSessionPictures();
    // Returns once the disk cache's pending writes have ended.
    void waitForDiskWrites();
    int downloadsInFlight() const;
    // The bytes the downloads in flight have received so far.
    qint64 bytesReceivedInFlight() const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace kit
