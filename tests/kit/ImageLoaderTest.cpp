#include "kit/anim/Clock.h"
#include "kit/image/Image.h"
#include "kit/image/ImageLoader.h"
#include "kit/image/ImageView.h"
#include "support/PictureBytes.h"
#include "support/TestSupport.h"
#include "rx/TestScheduler.h"
#include "sys/DataFolder.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTcpServer>
#include <QTcpSocket>
#include <QImage>
#include <QPointer>
#include <QUrl>
#include <gtest/gtest.h>
#include <algorithm>
#include <csignal>
#include <random>
#include <sys/resource.h>

using namespace kit;

namespace {

QUrl writePng(const QString& name, QSize size) {
    QImage img(size, QImage::Format_ARGB32);
    img.fill(Qt::red);
    const QString path = bvtest::dataFolder() + "/" + name;
    img.save(path, "PNG");
    return QUrl::fromLocalFile(path);
}

QByteArray pngBytes(QSize size) { return bvtest::pngBytes(size, Qt::blue); }

// A noisy photo, tens of kilobytes as JPEG: cut anywhere it still decodes (the rest grey).
QByteArray noisyJpeg(QSize size) {
    QImage img(size, QImage::Format_RGB32);
    std::mt19937 noise(7);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) img.setPixel(x, y, noise() | 0xff000000u);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    img.save(&buffer, "JPG", 90);
    return bytes;
}

QString cacheFolder() { return sys::DataFolder::cachesPath() + QStringLiteral("/ImageCache"); }

QString cacheFileOf(const QUrl& url) {
    return cacheFolder() + QLatin1Char('/')
           + QString::fromLatin1(QCryptographicHash::hash(url.toString(QUrl::FullyEncoded).toUtf8(), QCryptographicHash::Sha1).toHex());
}

QStringList cacheFiles() { return QDir(cacheFolder()).entryList(QDir::Files | QDir::Hidden); }

// A small HTTP server: answers each path with what `answer` gives (a whole response), and notes
// each request's path with its "token" header. An empty answer holds the connection open, silent,
// for the test to write to.
class PictureServer {
public:
    struct Request {
        QString path;
        QByteArray token;
    };
    std::function<QByteArray(const QString& path)> answer;
    QList<Request> requests;
    QList<QPointer<QTcpSocket>> held;

    PictureServer() {
        EXPECT_TRUE(m_server.listen(QHostAddress::LocalHost));
        QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* socket = m_server.nextPendingConnection()) {
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    m_pending[socket] += socket->readAll();
                    const QByteArray& text = m_pending[socket];
                    if (!text.contains("\r\n\r\n")) return;
                    const QList<QByteArray> lines = text.left(text.indexOf("\r\n\r\n")).split('\n');
                    Request request{QString::fromLatin1(lines.value(0).split(' ').value(1)), {}};
                    for (const QByteArray& line : lines.mid(1))
                        if (line.toLower().startsWith("token:")) request.token = line.mid(6).trimmed();
                    m_pending.remove(socket);
                    requests << request;
                    const QByteArray response = answer(request.path);
                    if (response.isEmpty()) {
                        held << socket;
                        return;
                    }
                    socket->write(response);
                    socket->disconnectFromHost();
                });
                QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }
    QString origin() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort()); }
    int port() const { return m_server.serverPort(); }

    static QByteArray picture(const QByteArray& bytes) {
        return "HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nConnection: close\r\nContent-Length: " + QByteArray::number(bytes.size())
               + "\r\n\r\n" + bytes;
    }
    static QByteArray redirect(const QString& to) {
        return "HTTP/1.1 302 Found\r\nLocation: " + to.toUtf8() + "\r\nConnection: close\r\nContent-Length: 0\r\n\r\n";
    }

private:
    QTcpServer m_server;
    QHash<QTcpSocket*, QByteArray> m_pending;
};

Image loadNow(ImageLoader& loader, const QUrl& url, bool* immediate = nullptr) {
    std::optional<Image> got;
    loader.load(url, [&](const Image& image) { got = image; });
    if (immediate) *immediate = got.has_value();
    EXPECT_TRUE(bvtest::waitUntil([&] { return got.has_value(); }, 10000)) << url.toString().toStdString();
    return got.value_or(Image());
}

} // namespace

// The session's token goes only to the origin it belongs to: a redirect of a picture of that
// origin to another one is followed without it, one within the origin keeps it. Pictures fetched
// with it never reach the disk cache and leave the memory cache at sign-out; others stay.
TEST(ImageLoader, TheSessionsHeadersGoToTheirOwnOriginOnlyAndItsPicturesStayInMemory) {
    PictureServer api, elsewhere;
    api.answer = [&](const QString& path) {
        if (path == QLatin1String("/uploads/away.png")) return PictureServer::redirect(elsewhere.origin() + QStringLiteral("/p.png"));
        if (path == QLatin1String("/uploads/home.png")) return PictureServer::redirect(QStringLiteral("/uploads/real.png"));
        return PictureServer::picture(pngBytes({12, 9}));
    };
    elsewhere.answer = [&](const QString& path) {
        if (path == QLatin1String("/back.png")) return PictureServer::redirect(api.origin() + QStringLiteral("/uploads/real.png"));
        return PictureServer::picture(pngBytes({7, 5}));
    };
    ImageLoader loader;
    loader.setRequestHeaders([&](const QUrl& url) {
        return url.port() == api.port() ? QList<std::pair<QByteArray, QByteArray>>{{"token", "secret-token"}}
                                        : QList<std::pair<QByteArray, QByteArray>>{};
    });
    const QUrl away(api.origin() + QStringLiteral("/uploads/away.png"));
    EXPECT_EQ(loadNow(loader, away).size(), QSizeF(7, 5));
    ASSERT_EQ(elsewhere.requests.size(), 1);
    EXPECT_EQ(api.requests.value(0).token, "secret-token");
    EXPECT_TRUE(elsewhere.requests[0].token.isEmpty()) << "the token followed the redirect to another origin";

    EXPECT_EQ(loadNow(loader, QUrl(api.origin() + QStringLiteral("/uploads/home.png"))).size(), QSizeF(12, 9));
    ASSERT_EQ(api.requests.size(), 3);
    EXPECT_EQ(api.requests[2].path, QStringLiteral("/uploads/real.png"));
    EXPECT_EQ(api.requests[2].token, "secret-token");
    // Another origin's redirect into the session's origin: that step carries it.
    const QUrl back(elsewhere.origin() + QStringLiteral("/back.png"));
    EXPECT_EQ(loadNow(loader, back).size(), QSizeF(12, 9));
    EXPECT_EQ(api.requests.last().token, "secret-token");

    const QUrl plain(elsewhere.origin() + QStringLiteral("/plain.png"));
    EXPECT_EQ(loadNow(loader, plain).size(), QSizeF(7, 5));
    loader.waitForDiskWrites();
    EXPECT_EQ(cacheFiles(), QStringList{QFileInfo(cacheFileOf(plain)).fileName()}) << "only the picture fetched without the session";
    EXPECT_EQ(QFileInfo(cacheFileOf(plain)).permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner);

    loader.forgetSessionPictures();
    bool immediate = false;
    loadNow(loader, plain, &immediate);
    EXPECT_TRUE(immediate);
    const int asked = int(api.requests.size());
    loadNow(loader, away, &immediate);
    EXPECT_FALSE(immediate) << "a picture of the session outlived it";
    EXPECT_EQ(api.requests.size(), asked + 1);
}

// Only whole pictures are served from the disk: a file cut by a full disk (in the old form or the
// new) is fetched again and replaced by a whole one, and a write the disk refuses leaves nothing
// that a later start would serve.
TEST(ImageLoader, TheDiskCacheServesOnlyWholePictures) {
    const QByteArray photo = noisyJpeg({240, 180});
    ASSERT_GT(photo.size(), 30000);
    const QByteArray cut = photo.left(photo.size() * 7 / 10);
    ASSERT_FALSE(Image::fromData(cut).isNull()) << "the cut photo must still decode for the case to mean anything";
    const QString source = bvtest::dataFolder() + QStringLiteral("/photo.jpg");
    QFile file(source);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(photo);
    file.close();
    const QUrl url = QUrl::fromLocalFile(source);
    {
        SCOPED_TRACE("cut files");
        QByteArray header("BVIMG1\n");
        const quint32 length = quint32(photo.size());
        for (int shift : {24, 16, 8, 0}) header.append(char((length >> shift) & 0xff));
        header.append(QCryptographicHash::hash(photo, QCryptographicHash::Sha1));
        for (const QByteArray& stored : {cut, header + photo.left(photo.size() / 2)}) {
            ImageLoader loader;
            QDir().mkpath(cacheFolder());
            QFile entry(cacheFileOf(url));
            ASSERT_TRUE(entry.open(QIODevice::WriteOnly));
            entry.write(stored);
            entry.close();
            bool immediate = true;
            EXPECT_EQ(loadNow(loader, url, &immediate).size(), QSizeF(240, 180));
            EXPECT_FALSE(immediate) << "a cut picture was served";
            loader.waitForDiskWrites();
            EXPECT_EQ(QFileInfo(cacheFileOf(url)).size(), header.size() + photo.size());
            ImageLoader later;
            loadNow(later, url, &immediate);
            EXPECT_TRUE(immediate) << "the whole picture replaced the cut one";
        }
    }
    {
        SCOPED_TRACE("a failed write");
        QDir(cacheFolder()).removeRecursively();
        ImageLoader loader;
        // The disk takes only the first 16 KiB of any file.
        rlimit before{};
        getrlimit(RLIMIT_FSIZE, &before);
        const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = before;
        small.rlim_cur = 16384;
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
        const Image got = loadNow(loader, url);
        loader.waitForDiskWrites();
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, previousHandler);
        EXPECT_EQ(got.size(), QSizeF(240, 180)) << "the picture itself is shown";
        EXPECT_TRUE(cacheFiles().isEmpty()) << cacheFiles().join(' ').toStdString();
        ImageLoader later;
        bool immediate = true;
        EXPECT_EQ(loadNow(later, url, &immediate).size(), QSizeF(240, 180));
        EXPECT_FALSE(immediate) << "what the full disk kept was served";
    }
}

// A downloaded picture is decoded off the main thread, which takes the result: every load of its
// address until the answer comes (while it downloads and while it decodes) waits with the first,
// the address is fetched once, and each waiter gets the decoded picture; the next load is answered
// at once from memory.
TEST(ImageLoader, LoadsOfAPictureBeingDecodedWaitForItsOneDownload) {
    const QByteArray photo = noisyJpeg({1200, 900}); // some milliseconds to decode
    PictureServer server;
    server.answer = [&](const QString&) { return PictureServer::picture(photo); };
    ImageLoader loader;
    const QUrl url(server.origin() + QStringLiteral("/photo.jpg"));
    std::vector<QSizeF> answers;
    int asked = 0;
    const auto ask = [&] {
        ++asked;
        loader.load(url, [&](const Image& image) { answers.push_back(image.size()); });
    };
    ask();
    EXPECT_TRUE(answers.empty());
    // Asks again at every turn of the event loop until the first answer.
    ASSERT_TRUE(bvtest::waitUntil([&] {
        if (answers.empty()) ask();
        return !answers.empty();
    }));
    EXPECT_EQ(server.requests.size(), 1);
    EXPECT_EQ(int(answers.size()), asked);
    EXPECT_EQ(std::ranges::count(answers, QSizeF(1200, 900)), asked);
    EXPECT_EQ(loader.downloadsInFlight(), 0);
    bool immediate = false;
    EXPECT_EQ(loadNow(loader, url, &immediate).size(), QSizeF(1200, 900));
    EXPECT_TRUE(immediate);
}

TEST(ImageLoader, CachesInMemoryAndOnDiskAndHonoursCancellation) {
    ImageLoader loader;
    const QUrl url = writePng("remote.png", {30, 20});
    Image got;
    loader.load(url, [&](const Image& i) { got = i; });
    ASSERT_TRUE(bvtest::waitUntil([&] { return !got.isNull(); }));
    EXPECT_EQ(got.size(), QSizeF(30, 20));
    // Cached: answers at once, even with the original gone.
    QFile::remove(url.toLocalFile());
    bool immediate = false;
    loader.load(url, [&](const Image&) { immediate = true; });
    EXPECT_TRUE(immediate);
    loader.waitForDiskWrites();
    loader.clearMemoryCache();
    immediate = false;
    loader.load(url, [&](const Image&) { immediate = true; }); // from the disk cache
    EXPECT_TRUE(immediate);
    // A cancelled ticket never hears back; the other waiter of the same download does.
    const QUrl other = writePng("other.png", {10, 10});
    bool cancelledCalled = false, keptCalled = false;
    auto ticket = loader.load(other, [&](const Image&) { cancelledCalled = true; });
    loader.load(other, [&](const Image&) { keptCalled = true; });
    ticket.cancel();
    ASSERT_TRUE(bvtest::waitUntil([&] { return keptCalled; }));
    EXPECT_FALSE(cancelledCalled);
    EXPECT_EQ(loader.downloadsInFlight(), 0);
}

// A loader that goes with downloads still running (the app's at exit) drops them unheard: nothing
// decodes or answers once it has begun to go.
TEST(ImageLoader, GoingWithDownloadsInFlightAnswersNoWaiter) {
    QTcpServer silent;  // takes the request and never answers
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    auto loader = std::make_unique<ImageLoader>();
    bool answered = false;
    loader->load(QUrl(QStringLiteral("http://127.0.0.1:%1/slow.png").arg(silent.serverPort())), [&](const Image&) { answered = true; });
    ASSERT_TRUE(bvtest::waitUntil([&] { return silent.hasPendingConnections(); }));
    ASSERT_EQ(loader->downloadsInFlight(), 1);
    loader.reset();
    QCoreApplication::processEvents();
    EXPECT_FALSE(answered);
}

TEST(ImageLoader, ImageViewShowsThePlaceholderThenTheLatestUrlOnly) {
    const QUrl first = writePng("first.png", {40, 40});
    const QUrl second = writePng("second.png", {50, 50});
    ImageView view;
    view.setImageUrl(first, Image::placeholder({8, 8}));
    EXPECT_TRUE(view.image().isPlaceholder());
    view.setImageUrl(second); // a reused cell: the first load no longer matters
    ASSERT_TRUE(bvtest::waitUntil([&] { return view.image().size() == QSizeF(50, 50); }));
    ASSERT_TRUE(bvtest::waitUntil([] { return ImageLoader::shared().downloadsInFlight() == 0; }));
    EXPECT_EQ(view.image().size(), QSizeF(50, 50));
}

// A download that keeps getting bytes lives however long it takes as a whole; one that then falls
// silent half way fails a time-out (on the kit's clock) after the last bytes it got.
TEST(ImageLoader, ADownloadLivesWhileBytesComeAndFailsATimeOutAfterTheLast) {
    auto clock = rx::TestScheduler::make();
    Clock::Mock kitClock{clock};
    PictureServer server;
    server.answer = [](const QString&) { return QByteArray(); };
    ImageLoader loader;
    loader.setStallTimeout(std::chrono::seconds(10));
    const QByteArray response = PictureServer::picture(noisyJpeg({120, 90}));
    const qsizetype head = response.indexOf("\r\n\r\n") + 4;
    std::optional<Image> slow, cut;
    loader.load(QUrl(server.origin() + QStringLiteral("/slow.jpg")), [&](const Image& image) { slow = image; });
    ASSERT_TRUE(bvtest::waitUntil([&] { return server.held.size() == 1; }));
    // The head and the body in four pieces, nine seconds apart: 27 s in all, never 10 s without a byte.
    const qsizetype piece = (response.size() - head + 3) / 4;
    for (qsizetype sent = 0; sent < response.size();) {
        const qsizetype end = std::min(std::max(sent, head) + piece, response.size());
        server.held[0]->write(response.mid(sent, end - sent));
        sent = end;
        if (sent == response.size()) break;
        ASSERT_TRUE(bvtest::waitUntil([&] { return loader.bytesReceivedInFlight() == sent - head; }));
        clock->advanceBy(std::chrono::seconds(9));
        ASSERT_FALSE(slow.has_value()) << "cut while its bytes still came, after " << sent - head << " bytes";
    }
    ASSERT_TRUE(bvtest::waitUntil([&] { return slow.has_value(); }));
    EXPECT_EQ(slow->size(), QSizeF(120, 90));

    loader.load(QUrl(server.origin() + QStringLiteral("/cut.jpg")), [&](const Image& image) { cut = image; });
    ASSERT_TRUE(bvtest::waitUntil([&] { return server.held.size() == 2; }));
    clock->advanceBy(std::chrono::seconds(6));
    server.held[1]->write(response.left(head + piece));
    ASSERT_TRUE(bvtest::waitUntil([&] { return loader.bytesReceivedInFlight() == piece; }));
    clock->advanceBy(std::chrono::milliseconds(9999));
    EXPECT_FALSE(cut.has_value()) << "cut before it had been silent for the time-out";
    clock->advanceBy(std::chrono::milliseconds(1));
    ASSERT_TRUE(cut.has_value());
    EXPECT_TRUE(cut->isNull());
    EXPECT_EQ(loader.downloadsInFlight(), 0);
}
