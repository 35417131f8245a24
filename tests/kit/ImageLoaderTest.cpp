#include "kit/image/Image.h"
#include "kit/image/ImageLoader.h"
#include "kit/image/ImageView.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QFile>
#include <QTcpServer>
#include <QImage>
#include <QUrl>
#include <gtest/gtest.h>

using namespace kit;

namespace {

QUrl writePng(const QString& name, QSize size) {
    QImage img(size, QImage::Format_ARGB32);
    img.fill(Qt::red);
    const QString path = bvtest::dataFolder() + "/" + name;
    img.save(path, "PNG");
    return QUrl::fromLocalFile(path);
}

} // namespace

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
