/*
 * Builds a positions tab on the shared stores, lets it come to rest in virtual time and renders
 * its window to a checked PNG. A test signs in first, since the tab reads the session, account and
 * funds stores; it then constructs TabOnWindow, which fills the position lists, wires the services
 * and shows the window, and calls write() for each picture. The stores outlive each window, so the
 * constructor sets both lists anew and the test fixture restores the theme and clears the session
 * afterwards.
 */
#pragma once
// The positions tab in a window for pictures: a funds card with an advert over three groups of open
// positions, the signed-in user of an account kind, and a picture written to $BV_SCREENSHOT_DIR (else
// the test's data folder) as positions-<state>-<device>-<theme>.png.
#include "PositionsFixture.h"
#include "base/alert/BVAlertView.h"
#include "foundation/device/BVClock.h"
#include "foundation/models/account/BVBillInfo.h"
#include "foundation/models/trade/BVPSPositionItemModel.h"
#include "foundation/models/trade/BVPSPositionModel.h"
#include "foundation/stores/BVStoreUpdates.h"
#include "kit/controller/NavigationController.h"
#include "kit/image/ImageLoader.h"
#include "kit/theme/Theme.h"
#include "kit/controller/Screenshot.h"
#include "kit/controller/Window.h"
#include "positions/tab/BVPositionsViewController.h"
#include "rx/BehaviorRelay.h"
#include "rx/SharingScheduler.h"
#include "shared/endpoints/BVSharedEndpoints.h"
#include "support/PacedTime.h"
#include "support/SignedInUser.h"
#include "support/StoredToken.h"
#include "sys/JSON.h"

#include <QCoreApplication>
#include <QImage>
#include <QSet>
#include <QLinearGradient>
#include <QPainter>
#include <QUrl>

namespace bvtest {

// Gives three groups holding 3, 1 and 1 orders, five in all. Only the gold order gets extra fields
// on top of what positionOrder() fills in.
inline QJsonArray pictureGroups() {
    QJsonObject gold = positionOrder("P1001", "114", "1", "0.5", 2318.4, "1");
    gold["jingdu"] = "2";
    gold["snums"] = "100";
    gold["is_new"] = "1";
    gold["discount"] = "5";
    QJsonArray eur{positionOrder("P1002", "101", "1", "0.3", 1.0812), positionOrder("P1003", "101", "1", "0.2", 1.0824),
                   positionOrder("P1004", "101", "1", "0.1", 1.0841)};
    QJsonArray groups{positionGroup("1", eur, 1.0872, 1.0870), positionGroup("1", {gold}, 2331.6, 2331.1),
                      positionGroup("2", {positionOrder("P1005", "102", "2", "1", 1.2705)}, 1.2691, 1.2689)};
    // toObject() returns a copy, so the changed object has to be put back into the array; without
    // that the new name would be lost.
    QJsonObject first = groups[0].toObject();
    first["name"] = "EUR/USD";
    groups[0] = first;
    QJsonObject second = groups[1].toObject();
    second["name"] = "Gold";
    groups[1] = second;
    QJsonObject third = groups[2].toObject();
    third["name"] = "GBP/USD";
    groups[2] = third;
    return groups;
}

// A banner picture in the data folder, as a file address.
inline QString advertPicture() {
    const QString path = bvtest::dataFolder() + QStringLiteral("/advert.png");
    // A QImage made from a size starts with undefined pixels; the gradient fill below covers the
    // whole rectangle, so none of them reach the file.
    QImage image(690, 220, QImage::Format_ARGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, 690, 220);
    gradient.setColorAt(0, QColor(87, 113, 249));
    gradient.setColorAt(1, QColor(20, 179, 116));
    painter.fillRect(image.rect(), gradient);
    painter.setPen(Qt::white);
    QFont font = painter.font();
    font.setPixelSize(44);
    font.setBold(true);
    painter.setFont(font);
    // Only the left edge moves, so the text starts 40 pixels in and is centred over the full
    // height of 220.
    painter.drawText(image.rect().adjusted(40, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("Gold week: 0 fees"));
    // Painting has to be finished before the image is saved.
    painter.end();
    image.save(path);
    return QUrl::fromLocalFile(path).toString();
}

// The tab's timers, animations and shared streams run in paced virtual time; settle() moves it on.
struct TabOnWindow {
    // Declared first because the scheduler mock below is built from its clock; members are
    // destroyed in reverse, so the clock also goes last.
    bvtest::PacedTime time;
    rx::SharingScheduler::Mock shared{time.clock};
    BVPositionsStore& positions = BVPositionsStore::shared();
    BVFundsStore& funds = BVFundsStore::shared();
    std::shared_ptr<bvtest::FakeQuoteFeed> quotes = std::make_shared<bvtest::FakeQuoteFeed>();
    // Nothing here sends on this stream, so no trade changes the lists while a picture is made.
    rx::PublishSubject<BVMarketSocketTradeModel> trades;
    std::unique_ptr<BVCloseSuccessManage> closer;
    std::unique_ptr<kit::Window> window;
    // Created in the constructor and never deleted here; it is handed to the navigation controller
    // in the window, so do not use it once the window is reset.
    BVPositionsViewController* tab = nullptr;
    QJsonArray adverts;

    TabOnWindow(const kit::DeviceProfile& profile, bool withPositions, bool withAdverts, const QString& language = QStringLiteral("en")) {
        BVCloseSuccessManage::Services env;
        env.trades = trades.asObservable();
        env.mainScheduler = time.clock;
        closer = std::make_unique<BVCloseSuccessManage>(env);
        // Without adverts the array stays empty, and that empty array is the answer to the banner
        // request.
        if (withAdverts)
            adverts = QJsonArray{QJsonObject{{"id", "pic-advert"}, {"banner_page_url", "bv://page/root?a=1"}, {"show_nums", "1000000"},
                                             {"adpic", advertPicture()}}};
        BVPositionsServices services;
        auto requests = std::make_shared<bvtest::FakeRequests>();
        requests->answers[BVCase::userActiveBanner] = sys::JSON(adverts);
        requests->unanswered = sys::JSON(QJsonArray());
        services.requests = requests;
        services.session = &BVSessionStore::shared();
        services.account = &BVAccountStore::shared();
        services.positions = &positions;
        services.funds = &funds;
        services.uiConfig = &BVUIConfigStore::shared();
        services.closer = closer.get();
        services.quoteFeed = quotes;
        services.mainScheduler = time.clock;
        services.backgroundScheduler = time.clock;
        services.clock = BVClock::app();
        services.quickClose = [] { return false; };
        services.toast = std::make_shared<bvtest::FakeToast>();
        services.closeCompleted = [] {};
        services.loginSuccess = rx::Observable<rx::Unit>();
        QList<BVPSPositionModel> groups;
        if (withPositions)
            for (const sys::JSON& g : sys::JSON(pictureGroups()).arrayValue()) groups.append(BVPSPositionModel(g));
        // Accepted even when empty: the store is shared, and groups left by an earlier window
        // would otherwise show up in this one.
        positions.positionList().accept(groups);
        // Two default-made items, enough to give the pending list a count of 2.
        positions.entrustOrderList().accept(QList<BVPSPositionItemModel>(2));
        window = std::make_unique<kit::Window>(profile);
        window->setLanguage(language);
        tab = new BVPositionsViewController(services);
        window->setRootViewController(new kit::NavigationController(tab));
        window->makeKeyAndVisible();
        window->layoutIfNeeded();
        settle();
    }
    ~TabOnWindow() {
        // This body runs before the members are destroyed, so the closer, the streams and the
        // clock still exist while the window's controllers go. Deferred deletes are then flushed
        // by hand, since they would otherwise wait for an event loop.
        BVAlertView::hideAlert();
        window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Animations and delays end; the pictures asked for (the advert, read by the image loader) arrive.
    void settle() {
        // Two passes are needed: the first lets delayed work run and ask for pictures, the wait
        // lets the loads finish, and the second plays whatever their arrival started. Layout comes
        // last so that it sees the final content.
        time.settle(450);
        EXPECT_TRUE(bvtest::waitUntil([] { return kit::ImageLoader::shared().downloadsInFlight() == 0; }));
        time.settle(450);
        window->layoutIfNeeded();
    }
    // Settles, renders at scale 2 and returns the path. State "tab" with theme 0 and suffix "-ar"
    // gives positions-tab-<device>-dark-ar.png; any other theme index is named light.
    QString write(const QString& state, const kit::DeviceProfile& profile, int theme, const QString& suffix = {}) {
        settle();
        const QString dir = bvtest::shotsFolder();
        const QString path = QStringLiteral("%1/positions-%2-%3-%4%5.png")
                                 .arg(dir, state, profile.name, theme == 0 ? QStringLiteral("dark") : QStringLiteral("light"), suffix);
        const QImage image = kit::renderView(window.get(), 2);
        EXPECT_TRUE(kit::saveScreenshot(image, path)) << path.toStdString();
        // A window 375 wide must give an image 750 pixels wide.
        EXPECT_EQ(image.size(), (window->bounds().size() * 2).toSize());
        // Samples a 10 by 10 grid to catch a blank picture. At a width of 750 the columns are 0,
        // 75 and so on to 675, so the index stays inside the image.
        QSet<QRgb> colours;
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 10; ++x) colours.insert(image.pixel(image.width() * x / 10, image.height() * y / 10));
        EXPECT_GE(colours.size(), 3) << "not one colour: " << path.toStdString();
        return path;
    }
};

// Signs in on the app's stores, on the real ("0") or demo account.
inline void signIn(const QString& demoFlag, const QString& isRealName) {
    // Run this before building a TabOnWindow. The bill carries both pairs of amounts whatever the
    // flag is.
    storeToken(QStringLiteral("picture-token"));
    acceptUserWithIdentityState(BVSessionStore::shared(), isRealName);
    BVAccountStore::shared().demoAccount().accept(demoFlag);
    BVFundsStore::shared().userBillInfo().accept(BVBillInfo(sys::JSON(QJsonObject{{"mamount", "100000"}, {"lock_mamount", "1843.25"},
                                                              {"amount", "5200"}, {"lock_amount", "0"}})));
}

struct PositionsPictures : testing::Test {
    // Read when the fixture is constructed, before the test body changes the theme; TearDown()
    // also runs after a failed ASSERT, so the old theme comes back either way.
    int oldTheme = kit::Theme::index();
    void TearDown() override {
        kit::Theme::setIndex(oldTheme);
        clearLoginSession();
    }
};

} // namespace bvtest
