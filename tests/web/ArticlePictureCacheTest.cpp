// A help article on the real engine: its picture of the app's own scheme comes through the file
// cache, fetched from the server on the first open and answered from the cache on the next.
#include "WebFixture.h"

#include "account/support/help/BVFAQDetailViewController.h"
#include "account/support/help/XRCWebViewSchemeHandler.h"
#include "kit/controller/NavigationController.h"
#include "kit/controller/Window.h"
#include "network/BVBaseURLManager.h"
#include "simulator/SimServer.h"
#include "support/TestSupport.h"
#include "sys/UserDefaults.h"

#include <QCoreApplication>
#include <QFile>

namespace {

// The picture's size as the page shows it (0 while it has not come, -1 when the page has none).
int shownPictureWidth(kit::WebView* web) {
    int width = 0;
    bool answered = false;
    web->evaluateJavaScript(QStringLiteral("(function () { var i = document.getElementById('stops');"
                                           " return i ? (i.complete ? i.naturalWidth : 0) : -1; })()"),
                            [&](const QJsonValue& value, const QString&) {
                                width = value.toInt();
                                answered = true;
                            });
    EXPECT_TRUE(bvtest::waitUntil([&] { return answered; }, 15000)) << "the page answered the question for its picture";
    return width;
}

// Opens article `id` and waits for its picture; returns the width shown.
int openArticleAndWaitForPicture(kit::NavigationController* navigation, kit::Window* window) {
    auto* screen = new BVFAQDetailViewController;
    screen->id = QStringLiteral("9012");
    navigation->pushViewController(screen, false);
    window->layoutIfNeeded();
    int width = 0;
    EXPECT_TRUE(bvtest::waitUntil([&] { return screen->webView() && (width = shownPictureWidth(screen->webView())) > 0; }, 20000))
        << "the article showed its picture";
    return width;
}

TEST(ArticlePictureCache, TheFirstOpenFetchesThePictureIntoTheCacheAndTheNextIsAnsweredFromIt) {
    SimServer* server = bvtest::simulator();
    ASSERT_TRUE(server);
    BVBaseURLManager::shared().setBaseURLs({server->baseUrl().toString()});
    const QString path = QStringLiteral("/pages/support/picture/stops.gif");
    const QUrl asked(QStringLiteral("customscheme://127.0.0.1:%1%2").arg(server->port()).arg(path));
    const QString key = XRCWebViewSchemeHandler::hexStrings(asked.toString(QUrl::FullyEncoded).toUtf8());
    const QString file = XRCWebViewSchemeHandler().cacheDirectoryPath() + QLatin1Char('/') + key;
    QFile::remove(file);
    const int before = server->requestCount(path);

    auto window = std::make_unique<kit::Window>(kit::DeviceProfile::phone());
    auto* navigation = new kit::NavigationController(new kit::ViewController);
    window->setRootViewController(navigation);
    window->makeKeyAndVisible();

    EXPECT_GT(openArticleAndWaitForPicture(navigation, window.get()), 0);
    EXPECT_EQ(server->requestCount(path), before + 1);
    EXPECT_TRUE(QFile::exists(file)) << "kept under the address the page asked for";
    EXPECT_EQ(sys::UserDefaults::standard().string(key), "image/gif");

    navigation->popViewController(false);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_GT(openArticleAndWaitForPicture(navigation, window.get()), 0);
    EXPECT_EQ(server->requestCount(path), before + 1) << "the second open is answered from the cache";

    window.reset();
    BVBaseURLManager::shared().setBaseURLs({});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace
