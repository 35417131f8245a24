// What a web view hands its screen on the real engine beyond loads and messages: scripts at
// document start, history, reload, scroll offset and content size, new windows, failures by kind,
// downloads per view, scroll bars; and the rules popup's page, whose button runs under a nonce.
#include "WebFixture.h"

#include "account/checkout/BVMainDepositViewController.h"
#include "account/checkout/BVWebCheckoutPolicy.h"
#include "base/popup/BVRewardDescriptionView.h"
#include "foundation/models/home/BVAfficheModel.h"
#include "foundation/stores/BVStartupPopupsStore.h"
#include "rx/Rx.h"
#include "home/popups/BVPopupViews.h"
#include "base/money/BVDepositSSLView.h"
#include "base/alert/BVErrorView.h"
#include "base/refresh/BVRefreshHeader.h"
#include "kit/scroll/ScrollView.h"
#include "base/web/BVWebScreenSupport.h"
#include "kit/theme/Theme.h"
#include "kit/web/WebEngine.h"
#include "simulator/SimServer.h"
#include "support/TestSupport.h"
#include "sys/PhotoLibrary.h"

#include <QCoreApplication>
#include <QJsonObject>

#include <QDir>
#include <QFileInfo>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

using bvtest::WebPage;

namespace {

[[nodiscard]] bool waitForFinish(WebPage& page, qsizetype from) {
    return bvtest::waitUntil([&] { return page.events.size() > from && page.events.last() == "finish"; }, 15000);
}

// The web checkout on `address`, pushed in the page's window; its web view becomes the page's.
BVMainDepositViewController* openCheckout(WebPage& page, const QUrl& address) {
    auto* checkout = new BVMainDepositViewController;
    checkout->webUrl = address.toString();
    page.navigation->pushViewController(checkout, false);
    page.window->layoutIfNeeded();
    page.adopt(checkout->webView());
    return checkout;
}

// Taps `selector` until `done` holds (at most five taps, three seconds apart).
[[nodiscard]] bool tapUntil(WebPage& page, const QString& selector, const std::function<bool()>& done) {
    for (int attempt = 0; attempt < 5; ++attempt) {
        if (!page.tap(selector)) return false;
        if (bvtest::waitUntil(done, 3000)) return true;
    }
    return false;
}

// Records where the view's downloads go, and still lets it choose.
void watchDownloads(kit::WebView* web, QString* path) {
    web->downloadDestination = [choose = web->downloadDestination, path](const kit::WebDownload& d) { return *path = choose(d); };
}

} // namespace

TEST(WebViewHooks, ScriptsRunAtTheirTimeBackReloadScrollAndNewWindowsGoThroughThePage) {
    WebPage page;
    // A script at document start is there before the page's own; one at document end is not.
    page.web->addUserScript("window.early = 'start';", kit::WebUserScript::Time::DocumentStart);
    page.web->addUserScript("window.late = 'end';");
    const QString html = "<!DOCTYPE html><html><body><script>document.title = (window.early || '-') + ' ' + (window.late || '-');</script></body></html>";
    page.web->loadHTMLString(html, bvtest::simulatorPage("/pages/"));
    ASSERT_TRUE(waitForFinish(page, 0)) << page.events.join(", ").toStdString();
    EXPECT_EQ(page.evaluate("document.title").value.toString(), "start -");
    EXPECT_EQ(page.evaluate("window.late").value.toString(), "end");
    page.web->removeAllUserScripts();

    // History: a second page can go back to the first.
    ASSERT_TRUE(page.load("/pages/links/"));
    EXPECT_TRUE(page.web->canGoBack());
    ASSERT_TRUE(page.load("/pages/long/?height=3000"));
    EXPECT_TRUE(page.web->canGoBack());
    page.evaluate("window.mark = 1");
    const qsizetype before = page.events.size();
    page.web->reload();
    ASSERT_TRUE(waitForFinish(page, before)) << page.events.join(", ").toStdString();
    EXPECT_EQ(page.evaluate("typeof window.mark").value.toString(), "undefined") << "the page started over";

    // The scroll offset and the content's size reach the view.
    QList<QPointF> offsets;
    page.web->scrollOffsetChanged = [&](const QPointF& offset) { offsets.append(offset); };
    ASSERT_TRUE(bvtest::waitUntil([&] { return page.web->contentSize().height() >= 3000; }, 15000)) << page.web->contentSize().height();
    page.evaluate("window.scrollTo(0, 500)");
    ASSERT_TRUE(bvtest::waitUntil([&] { return std::abs(page.web->scrollOffset().y() - 500) < 1; }, 15000)) << page.web->scrollOffset().y();
    EXPECT_FALSE(offsets.isEmpty());

    qsizetype at = page.events.size();
    page.web->goBack();
    ASSERT_TRUE(waitForFinish(page, at));
    EXPECT_EQ(page.evaluate("location.pathname").value.toString(), "/pages/links/");

    // A window the page opens asks the page's decision and, let through, loads here.
    QList<QUrl> asked;
    bool allow = false;
    page.web->decideNavigation = [&](const QUrl& url) {
        asked.append(url);
        return allow;
    };
    // Back in history, the engine may still show the page it left, and a tap that comes before the
    // first page is drawn again is lost, as a finger's on a page still appearing: tap again.
    ASSERT_TRUE(tapUntil(page, "#open", [&] { return !asked.isEmpty(); }));
    EXPECT_EQ(asked.last().path(), "/pages/bridge/");
    EXPECT_EQ(page.evaluate("location.pathname").value.toString(), "/pages/links/") << "refused: the page stays";
    allow = true;
    at = page.events.size();
    ASSERT_TRUE(page.tap("#open"));
    ASSERT_TRUE(waitForFinish(page, at));
    EXPECT_EQ(page.web->url().query(), "from=open");
    EXPECT_EQ(page.evaluate("location.pathname").value.toString(), "/pages/bridge/");
}

TEST(WebViewHooks, LoadsEndingWithoutAPageFailOnlyAsTheErrorRuleIgnores) {
    WebPage page;
    // Loads that end without a page of their own: replaced by another before it answered, an
    // answer without content, a redirect to another app (which the page's decision hands over),
    // an answer that becomes a download. None fails but as one the error rule ignores.
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    std::vector<std::unique_ptr<QTcpSocket>> held;
    QObject::connect(&server, &QTcpServer::newConnection, [&] {
        while (QTcpSocket* socket = server.nextPendingConnection()) {
            held.emplace_back(socket);
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket] {
                const QByteArray request = socket->readAll();
                if (request.startsWith("GET /nothing")) socket->write("HTTP/1.1 204 No Content\r\nContent-Length: 0\r\n\r\n");
                else if (request.startsWith("GET /wallet")) socket->write("HTTP/1.1 302 Found\r\nLocation: walletpay://pay?order=7\r\nContent-Length: 0\r\n\r\n");
            });
        }
    });
    QList<QUrl> asked;
    page.web->decideNavigation = [&](const QUrl& url) {
        asked.append(url);
        return url.scheme() != "walletpay";
    };
    const QString base = QStringLiteral("http://127.0.0.1:%1").arg(server.serverPort());
    page.errors.clear();
    page.web->load(QUrl(base + "/never"));
    ASSERT_TRUE(bvtest::waitUntil([&] { return !held.empty(); }));
    ASSERT_TRUE(page.load("/pages/bridge/"));
    for (const char* path : {"/nothing", "/wallet"}) {
        const qsizetype at = page.events.size();
        page.web->load(QUrl(base + path));
        ASSERT_TRUE(bvtest::waitUntil([&] { return !page.web->isLoading() && page.events.size() > at; }, 10000)) << path;
    }
    EXPECT_TRUE(asked.contains(QUrl("walletpay://pay?order=7"))) << "a redirect to another app is the page's decision";
    page.web->load(bvtest::simulatorPage("/pages/download/statement.txt"));
    ASSERT_TRUE(bvtest::waitUntil([&] { return !page.web->isLoading(); }, 10000));
    for (const kit::WebError& error : page.errors) EXPECT_TRUE(BVWebScreen::isIgnoredLoadError(error)) << error.text.toStdString();
}

TEST(WebViewHooks, ADownloadReachesTheViewWhosePageStartedIt) {
    WebPage first;
    WebPage second;
    QStringList asked;
    first.web->downloadDestination = [&](const kit::WebDownload& d) {
        asked << "first " + d.suggestedName;
        return QString();
    };
    const QString target = QDir(QDir::tempPath()).filePath(QStringLiteral("bv-web-%1.png").arg(QCoreApplication::applicationPid()));
    QStringList finished;
    second.web->downloadDestination = [&](const kit::WebDownload& d) {
        asked << "second " + d.suggestedName + " " + d.mimeType;
        return target;
    };
    second.web->didFinishDownload = [&](const kit::WebDownload& d, const QString& path, bool saved) {
        finished << QString("%1 %2").arg(path).arg(saved);
        EXPECT_EQ(d.url.path(), "/pages/download/code.png");
    };
    ASSERT_TRUE(first.load("/pages/links/"));
    ASSERT_TRUE(second.load("/pages/links/"));
    ASSERT_TRUE(second.tap("#picture"));
    ASSERT_TRUE(bvtest::waitUntil([&] { return !finished.isEmpty(); }, 10000));
    EXPECT_EQ(asked, QStringList{"second code.PNG image/png"});
    EXPECT_EQ(finished, QStringList{target + " 1"});
    EXPECT_EQ(QFileInfo(target).size(), 70);
    QFile::remove(target);
    // Refused by its view: nothing is written.
    ASSERT_TRUE(first.tap("#picture"));
    ASSERT_TRUE(bvtest::waitUntil([&] { return asked.size() == 2; }, 10000));
    EXPECT_EQ(asked.last(), "first code.PNG");
}

TEST(WebViewHooks, ScrollBarsShowOnlyWhereTheViewAsksAndTakeTheDocumentsStyle) {
    WebPage page;
    const QString html = "<!DOCTYPE html><html><head><style>::-webkit-scrollbar{width:3px;}"
                         "::-webkit-scrollbar-thumb{background:rgba(255,255,255,0.5);}</style></head>"
                         "<body style=\"margin:0\"><div style=\"height:4000px\"></div></body></html>";
    const auto barWidth = [&] { return page.evaluate("window.innerWidth - document.documentElement.clientWidth").value.toInt(-1); };
    page.web->loadHTMLString(html);
    ASSERT_TRUE(waitForFinish(page, 0));
    EXPECT_EQ(barWidth(), 0) << "none by default";
    page.web->setShowsScrollIndicators(true);
    const qsizetype at = page.events.size();
    page.web->loadHTMLString(html);
    ASSERT_TRUE(waitForFinish(page, at));
    EXPECT_EQ(barWidth(), 3);
}

TEST(WebViewHooks, TheRulesPopupsButtonRunsUnderItsNonceAndTheRulesRunNoScript) {
    WebPage page;
    auto* popup = new BVRewardDescriptionView;
    page.screen->view()->addSubview(popup);
    popup->setFrame(page.screen->view()->bounds());
    page.adopt(popup->webView());
    popup->setContent("Rules", "<b>First</b><script>window.stray = 1;</script><img src=\"x\" onerror=\"window.stray = 2\">", "More",
                      "<i id=\"second\">Second</i>");
    page.window->layoutIfNeeded();
    ASSERT_TRUE(bvtest::waitUntil([&] { return page.evaluate("document.getElementById('more-button') !== null").value.toBool(); }, 15000));
    EXPECT_EQ(page.evaluate("getComputedStyle(document.getElementById('additional-content')).display").value.toString(), "none");
    EXPECT_TRUE(page.waitForDrawnFrame());
    EXPECT_TRUE(page.picture(QStringLiteral("rules-popup")));
    ASSERT_TRUE(page.tap("#more-button"));
    ASSERT_TRUE(bvtest::waitUntil([&] {
        return page.evaluate("getComputedStyle(document.getElementById('additional-content')).display").value.toString() != "none";
    }, 15000));
    EXPECT_EQ(page.evaluate("document.getElementById('more-button').style.display").value.toString(), "none");
    EXPECT_EQ(page.evaluate("typeof window.stray").value.toString(), "undefined");
}

TEST(WebViewHooks, TheWebCheckoutSavesADownloadedPictureAndRemovesItsFile) {
    WebPage page;
    BVMainDepositViewController* checkout = openCheckout(page, bvtest::simulatorPage("/pages/links/"));
    ASSERT_TRUE(page.waitForDocument("Links"));
    const int pictures = int(sys::PhotoLibrary::imagePaths().size());
    QString file;
    watchDownloads(page.web, &file);
    ASSERT_TRUE(page.tap("#picture"));
    ASSERT_TRUE(bvtest::waitUntil([&] { return !file.isEmpty(); }, 10000));
    EXPECT_TRUE(file.startsWith(QDir::tempPath()) && file.endsWith(".png")) << file.toStdString();
    ASSERT_TRUE(bvtest::waitUntil([&] { return int(sys::PhotoLibrary::imagePaths().size()) == pictures + 1; }, 10000));
    EXPECT_FALSE(QFileInfo::exists(file));
    EXPECT_TRUE(checkout->pendingDownloadPath().isEmpty());
    EXPECT_TRUE(checkout->pageErrorView()->isHidden());
}

// The web checkout on the simulator's payment page: it loads without the padlock (plain http of
// this machine), the receipt (no picture) is downloaded and dropped, the help link's new window
// opens in the same page; pictures of it on a phone (dark) and a tablet (light).
TEST(WebViewHooks, TheWebCheckoutOnTheSimulatorsPaymentPage) {
    SimServer* server = bvtest::simulator();
    ASSERT_TRUE(server);
    const auto order = server->deposits().recharge(
        QStringLiteral("10101"), QJsonObject{{"type", "13"}, {"money", "50"}, {"currency_code", "USD"}, {"rmb_price", "50.00"}});
    ASSERT_TRUE(order.has_value());
    const QString id = order->toObject().value("orderid").toString();
    struct Shot {
        const char* name;
        kit::DeviceProfile profile;
        int theme;
    };
    const int theme = kit::Theme::index();
    for (const Shot& shot : {Shot{"phone-dark", kit::DeviceProfile::phone(), 0}, Shot{"tablet-light", kit::DeviceProfile::tablet(), 1}}) {
        kit::Theme::setIndex(shot.theme);
        WebPage page(shot.profile);
        BVMainDepositViewController* checkout = openCheckout(page, server->baseUrl().resolved(QUrl("/pay/" + id)));
        ASSERT_TRUE(page.waitForDocument("Pay " + id));
        EXPECT_TRUE(checkout->sslView()->isHidden());
        EXPECT_TRUE(page.waitForDrawnFrame());
        EXPECT_TRUE(page.picture(QStringLiteral("web-checkout-%1").arg(shot.name)));
        if (shot.theme != 0) continue;

        const int pictures = int(sys::PhotoLibrary::imagePaths().size());
        QString file;
        watchDownloads(page.web, &file);
        ASSERT_TRUE(page.tap("#receipt"));
        ASSERT_TRUE(bvtest::waitUntil([&] { return !file.isEmpty(); }, 10000));
        EXPECT_TRUE(file.endsWith(".txt"));
        ASSERT_TRUE(bvtest::waitUntil([&] { return !QFileInfo::exists(file) && checkout->pendingDownloadPath().isEmpty(); }, 10000));
        EXPECT_FALSE(QFileInfo::exists(file));
        EXPECT_EQ(int(sys::PhotoLibrary::imagePaths().size()), pictures);

        page.evaluate("window.before = 1");
        ASSERT_TRUE(page.tap("#help"));
        ASSERT_TRUE(bvtest::waitUntil([&] {
            return page.evaluate("typeof window.before + ' ' + document.readyState + ' ' + document.title").value.toString() == "undefined complete Pay " + id;
        }, 10000));
        EXPECT_TRUE(checkout->pageErrorView()->isHidden());
    }
    kit::Theme::setIndex(theme);
}

// The announcement popup's body scrolls without a scroll bar taking room from its text; a picture
// of it in both themes.
TEST(WebViewHooks, TheAnnouncementBodyScrollsWithoutABar) {
    QString body;
    for (int i = 1; i <= 40; ++i) body += QStringLiteral("<p>Line %1 of the notice about the new trading hours.</p>").arg(i);
    BVAfficheModel notice;
    notice.id = QStringLiteral("9");
    notice.title = QStringLiteral("Trading hours");
    notice.content = body;
    const int theme = kit::Theme::index();
    for (const int index : {0, 1}) {
        kit::Theme::setIndex(index);
        WebPage page;
        // Laid out before its body comes, so that the first frame is drawn at the card's width.
        auto* popup = new BVAfficheView({});
        page.screen->view()->addSubview(popup);
        popup->setFrame(page.screen->view()->bounds());
        page.adopt(popup->webView());
        BVStartupPopupsStore::shared().afficheData().accept(notice);
        ASSERT_TRUE(page.waitForDocument("Message Preview"));
        EXPECT_TRUE(page.waitForDrawnFrame());
        EXPECT_EQ(page.evaluate("window.innerWidth - document.documentElement.clientWidth").value.toInt(), 0);
        EXPECT_GT(page.evaluate("document.documentElement.scrollHeight - window.innerHeight").value.toInt(), 0) << "and it does scroll";
        EXPECT_TRUE(page.picture(QStringLiteral("announcement-popup-%1").arg(index == 0 ? "dark" : "light")));
        BVStartupPopupsStore::shared().afficheData().accept(std::nullopt);
    }
    kit::Theme::setIndex(theme);
}

// The engine tells the server's status of each load as it ends, a page's 200 and a missing page's
// 404 with its address; the error of the second names its address too.
TEST(WebViewHooks, TheServersStatusComesWithItsAddressAsTheLoadEnds) {
    WebPage page;
    QList<std::pair<int, QUrl>> responses;
    page.web->didReceiveResponse = [&](int status, const QUrl& url) { responses.append({status, url}); };
    ASSERT_TRUE(page.load("/pages/bridge/?token=s3cr3t"));
    ASSERT_EQ(responses.size(), 1);
    EXPECT_EQ(responses[0].first, 200);
    EXPECT_EQ(responses[0].second, bvtest::simulatorPage("/pages/bridge/?token=s3cr3t"));
    EXPECT_EQ(BVWebCheckoutPolicy::loggedResponse(responses[0].first, responses[0].second),
              "200 - " + bvtest::simulatorPage("/pages/bridge/").toString());
    page.errors.clear();
    EXPECT_FALSE(page.load("/pages/no-such-page/")) << "a page the server does not have fails its load";
    ASSERT_EQ(responses.size(), 2) << page.events.join(", ").toStdString();
    EXPECT_EQ(responses[1].first, 404);
    ASSERT_FALSE(page.errors.isEmpty());
    EXPECT_EQ(page.errors.last().kind, kit::WebError::Kind::HTTP);
    EXPECT_EQ(page.errors.last().url.path(), "/pages/no-such-page/");
}

// A finger pulled down on the checkout's page at its top moves the page down under the refresh
// header; let go past the header's height it reloads the page, and the header goes once the page
// is back. A drag on the page scrolled down scrolls the page and pulls nothing.
TEST(WebViewHooks, PullingTheCheckoutPastItsTopReloadsIt) {
    WebPage page;
    BVMainDepositViewController* checkout = openCheckout(page, bvtest::simulatorPage("/pages/long/?height=3000"));
    ASSERT_TRUE(page.waitForDocument("Long page"));
    ASSERT_TRUE(page.waitForDrawnFrame());
    kit::ScrollView* pull = checkout->pullView();
    BVRefreshHeader* header = checkout->refreshHeader();
    const double rest = pull->contentOffset().y();
    QWidget* widget = page.web->backend()->widget();
    QWidget* target = widget->focusProxy() ? widget->focusProxy() : widget;
    // The finger stays where it is on the screen while the page moves under it.
    const QPoint start = target->mapToGlobal(QPoint(150, 120));
    const auto fingerAt = [&](int dy) { return target->mapFromGlobal(start + QPoint(0, dy)); };
    const auto drag = [&](int to, const std::function<bool()>& until, const QString& picture = {}) {
        QTest::mousePress(target, Qt::LeftButton, {}, fingerAt(0));
        for (int dy = 10; dy <= to; dy += 10) QTest::mouseMove(target, fingerAt(dy));
        const bool reached = bvtest::waitUntil(until, 15000);
        if (!picture.isEmpty()) { EXPECT_TRUE(page.picture(picture)); }
        QTest::mouseRelease(target, Qt::LeftButton, {}, fingerAt(to));
        return reached;
    };

    page.evaluate("window.mark = 1");
    ASSERT_TRUE(drag(240, [&] { return header->state() == kit::RefreshState::Pulling; }, QStringLiteral("web-checkout-pulled")))
        << pull->contentOffset().y();
    EXPECT_LT(pull->contentOffset().y(), rest - kit::RefreshHeader::defaultHeight);
    EXPECT_EQ(page.evaluate("window.scrollY").value.toDouble(), 0) << "the page itself did not scroll";
    ASSERT_TRUE(bvtest::waitUntil([&] { return header->isRefreshing() || page.evaluate("typeof window.mark").value.toString() == "undefined"; }, 15000));
    ASSERT_TRUE(bvtest::waitUntil([&] {
        return page.evaluate("typeof window.mark + ' ' + document.readyState").value.toString() == "undefined complete" && !header->isRefreshing();
    }, 15000)) << "the page was reloaded and the header went";
    ASSERT_TRUE(bvtest::waitUntil([&] { return std::abs(pull->contentOffset().y() - rest) < 0.5; }, 15000)) << pull->contentOffset().y();

    // Scrolled down, the same drag moves nothing but the page.
    page.evaluate("window.scrollTo(0, 600); window.mark = 2; window.moved = 0;"
                  "addEventListener('mousedown', function (e) { window.downY = e.screenY; });"
                  "addEventListener('mousemove', function (e) { window.moved = e.screenY - window.downY; })");
    ASSERT_TRUE(bvtest::waitUntil([&] { return page.evaluate("window.scrollY").value.toDouble() >= 599; }, 15000));
    // Once the page has seen every move, what it would have told has come.
    EXPECT_TRUE(drag(240, [&] { return page.evaluate("window.moved").value.toDouble() >= 240; }));
    page.evaluate("0");
    EXPECT_EQ(header->state(), kit::RefreshState::Idle);
    EXPECT_NEAR(pull->contentOffset().y(), rest, 0.5);
    EXPECT_EQ(page.evaluate("window.mark").value.toInt(), 2) << "no reload";
}
