#pragma once

#include <QByteArray>
#include <QList>
#include <QUrl>
#include <functional>
#include <memory>
#include <utility>

class QNetworkAccessManager;

namespace kit {

class Image;

// Loads remote images once: a memory cache, then a disk cache in the data folder, then the
// network. Callers get a ticket; cancelling it (a reused cell) drops their callback, and a
// download nobody waits for any more is aborted. Callbacks run on the main thread; cached images
// answer at once.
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
    void clearMemoryCache();
    int downloadsInFlight() const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace kit
