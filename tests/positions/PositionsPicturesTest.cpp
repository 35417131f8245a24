// Pictures of the positions tab for looking at: the funds card with adverts over open positions
// (one group unfolded), the empty list, the signed-out and unverified covers, the account switch,
// and the margin-level and rating sheets; phone and tablet, dark and light, and Arabic. Written to
// $BV_SCREENSHOT_DIR (else the test's data folder) as positions-<state>-<device>-<theme>.png.
#include "PositionsFixture.h"
#include "base/BVAlertView.h"
#include "base/sheet/BVPanModal.h"
#include "base/strip/BVPagingListView.h"
#include "foundation/BVLanguageManager.h"
#include "foundation/BVNotificationName.h"
#include "foundation/BVUserDefaultsKey.h"
#include "kit/collection/CollectionView.h"
#include "kit/control/Button.h"
#include "kit/controller/NavigationController.h"
#include "kit/theme/Theme.h"
#include "kit/window/Screenshot.h"
#include "kit/window/Window.h"
#include "positions/list/BVPSPositionsViewController.h"
#include "positions/results/BVProfitEvaluationPanelViewController.h"
#include "positions/sheets/BVMarginLevelViewController.h"
#include "account/panels/BVTradeBalanceInfoView.h"
#include "account/panels/BVTradeBalanceSelectView.h"
#include "base/BVTradeBaseNavBar.h"
#include "foundation/BVRouteScreens.h"
#include "positions/switching/BVPositionUserChangeView.h"
#include "positions/tab/BVPSHeadrView.h"
#include "positions/tab/BVPositionStateViews.h"
#include "positions/tab/BVPositionsViewController.h"
#include "rx/MainScheduler.h"
#include "sys/Localization.h"
#include "sys/NotificationCenter.h"
#include "sys/UserDefaults.h"
#include "trade/SignedInSimulator.h"
#include "trade/market/BVTradeViewController.h"

#include <QCoreApplication>
#include <QImage>
#include <QSet>
#include <QLinearGradient>
#include <QPainter>
#include <QUrl>

namespace {

using bvtest::positionGroup;
using bvtest::positionOrder;

// The group sizes matter to the tests: 3 + 1 + 1 orders make the 5 expected in the title bar, and
// the first group, with three orders, is the one that gets unfolded.
QJsonArray pictureGroups() {
    QJsonObject gold = positionOrder("P1001", "114", "1", "0.5", 2318.4, "1");
    gold["jingdu"] = "2";
    gold["snums"] = "100";
    gold["is_new"] = "1";
    gold["discount"] = "5";
    QJsonArray eur{positionOrder("P1002", "101", "1", "0.3", 1.0812), positionOrder("P1003", "101", "1", "0.2", 1.0824),
                   positionOrder("P1004", "101", "1", "0.1", 1.0841)};
    QJsonArray groups{positionGroup("1", eur, 1.0872, 1.0870), positionGroup("1", {gold}, 2331.6, 2331.1),
                      positionGroup("2", {positionOrder("P1005", "102", "2", "1", 1.2705)}, 1.2691, 1.2689)};
    // Array elements come out as copies, so each group is taken out, named and written back at its
    // index.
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
QString advertPicture() {
    // The name is fixed, so each call writes the same file again with the same content.
    const QString path = bvtest::dataFolder() + QStringLiteral("/advert.png");
    QImage image(690, 220, QImage::Format_ARGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, 690, 220);
    gradient.setColorAt(0, QColor(87, 113, 249));
    gradient.setColorAt(1, QColor(20, 179, 116));
    // Covers every pixel of the image, whose memory is not initialised by its constructor.
    painter.fillRect(image.rect(), gradient);
    painter.setPen(Qt::white);
    QFont font = painter.font();
    font.setPixelSize(44);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(image.rect().adjusted(40, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("Gold week: 0 fees"));
    // Ends painting on the image before its pixels are read for saving.
    painter.end();
    image.save(path);
    return QUrl::fromLocalFile(path).toString();
}

// Puts a tab on the shared data manager and runs it on the main scheduler in real time, so
// settling really waits. Build one at a time, as each replaces the position lists in the one
// shared store.
struct TabOnWindow {
    BVGlobalDataManager& store = BVGlobalDataManager::shared();
    // Neither this stream nor the trades are sent anything in these tests, so the prices in the
    // pictures stay those given by pictureGroups().
    rx::PublishSubject<BVMarketSocketModel> quotes;
    rx::PublishSubject<BVMarketSocketTradeModel> trades;
    // Handed to the tab as a bare pointer, so it must outlive the window; the destructor body
    // resets the window before any member goes.
    std::unique_ptr<BVCloseSuccessManage> closer;
    std::unique_ptr<kit::Window> window;
    BVPositionsViewController* tab = nullptr;
    QJsonArray adverts;

    TabOnWindow(const kit::DeviceProfile& profile, bool withPositions, bool withAdverts, const QString& language = QStringLiteral("en")) {
        BVCloseSuccessManage::Environment env;
        env.trades = trades.asObservable();
        env.clock = rx::MainScheduler::instance();
        closer = std::make_unique<BVCloseSuccessManage>(env);
        if (withAdverts)
            adverts = QJsonArray{QJsonObject{{"id", "pic-advert"}, {"banner_page_url", "bv://page/root?a=1"}, {"show_nums", "1000000"},
                                             {"adpic", advertPicture()}}};
        BVPositionsServices services;
        // Captures this and reads the adverts when a request is made, so the object must stay
        // where it was built while the tab can still ask. The banner request gets the adverts,
        // every other request an empty array, and just() answers without a delay.
        services.request = [this](const BVAPI& api) {
            if (api.kind() == BVAPI::Case::userActiveBanner) return rx::Single<sys::JSON>::just(sys::JSON(adverts));
            return rx::Single<sys::JSON>::just(sys::JSON(QJsonArray()));
        };
        services.store = &store;
        services.closer = closer.get();
        services.quotes = quotes.asObservable();
        // Both schedulers are the main one, so the list work needs no other thread and is driven
        // by the same event loop that settle() runs.
        services.mainScheduler = rx::MainScheduler::instance();
        services.listScheduler = rx::MainScheduler::instance();
        services.now = [] { return QDateTime::currentDateTime(); };
        services.quickClose = [] { return false; };
        // Messages are dropped, so none appears over a picture.
        services.showToast = [](const QString&) {};
        services.closeCompleted = [] {};
        services.loginSuccess = rx::Observable<rx::Unit>();
        QList<BVPSPositionModel> groups;
        if (withPositions)
            for (const sys::JSON& g : sys::JSON(pictureGroups()).arrayValue()) groups.append(BVPSPositionModel(g));
        // Also done with an empty list, to replace what the previous window left in the store.
        store.positionList.accept(groups);
        // Two default-made items; they account for the 2 in the expected title numbers, and they
        // are there even when the positions are empty.
        store.entrustOrderList.accept(QList<BVPSPositionItemModel>(2));
        window = std::make_unique<kit::Window>(profile);
        // Set before the controller is created and shown, so the first layout already has the
        // right direction.
        window->setLanguage(language);
        tab = new BVPositionsViewController(services);
        window->setRootViewController(new kit::NavigationController(tab));
        window->makeKeyAndVisible();
        window->layoutIfNeeded();
        settle();
    }
    ~TabOnWindow() {
        // The alert goes first, then the window while the services the tab points to are still
        // alive, and last the deletes that Qt has only queued, so nothing of this tab is left for
        // the next one.
        BVAlertView::hideAlert();
        window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void settle() {
        // The condition is never true, so this is a plain wait for the whole limit with events
        // running; the result says nothing and is ignored. Layout follows to take in whatever
        // changed during it.
        bvtest::waitUntil([] { return false; }, 450);
        window->layoutIfNeeded();
    }
    QString write(const QString& state, const kit::DeviceProfile& profile, int theme, const QString& suffix = {}) {
        // Callers can change the tab and write at once, since the wait happens here.
        settle();
        const QString dir = qEnvironmentVariableIsSet("BV_SCREENSHOT_DIR") ? qEnvironmentVariable("BV_SCREENSHOT_DIR")
                                                                           : bvtest::dataFolder() + QStringLiteral("/shots");
        const QString path = QStringLiteral("%1/positions-%2-%3-%4%5.png")
                                 .arg(dir, state, profile.name, theme == 0 ? QStringLiteral("dark") : QStringLiteral("light"), suffix);
        // Rendered at twice the window's size, which the size check below relies on: 375 by 800
        // would have to give 750 by 1600.
        const QImage image = kit::renderView(window.get(), 2);
        EXPECT_TRUE(kit::saveScreenshot(image, path)) << path.toStdString();
        EXPECT_EQ(image.size(), (window->bounds().size() * 2).toSize());
        // A picture that came out empty would have a single colour. One hundred points are read,
        // each at a tenth of the width and height, from 0 to 9 tenths, so the last row and column
        // are never passed; at least three colours must turn up.
        QSet<QRgb> colours;
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 10; ++x) colours.insert(image.pixel(image.width() * x / 10, image.height() * y / 10));
        EXPECT_GE(colours.size(), 3) << "not one colour: " << path.toStdString();
        return path;
    }
};

// Writes into the shared store, so call it before building the tab that should show this user. It
// also overwrites the stored token, which matters to a test that needs another one.
void signIn(BVGlobalDataManager& store, const QString& account, const QString& isRealName) {
    BVUserDefaults::set(QStringLiteral("picture-token"), BVUserDefaultsKey::token);
    BVUserModel user;
    user.isRealName = isRealName;
    store.userModel.accept(user);
    store.moniAccount.accept(account);
    store.userBillInfo.accept(BVBillInfo(sys::JSON(QJsonObject{{"mamount", "100000"}, {"lock_mamount", "1843.25"},
                                                              {"amount", "5200"}, {"lock_amount", "0"}})));
}

struct PositionsPictures : testing::Test {
    // Taken before the test body runs, as the tests leave the theme at the last value of their
    // loops.
    int oldTheme = kit::Theme::index();
    void TearDown() override {
        kit::Theme::setIndex(oldTheme);
        BVGlobalDataManager::shared().clearLoginSession();
    }
};

// Each pass over a device and a theme writes eight pictures, five from the first tab and one from
// each of the other three, so the whole test writes 32.
TEST_F(PositionsPictures, TabStatesSheetsAndSwitch) {
    BVGlobalDataManager& store = BVGlobalDataManager::shared();
    for (const kit::DeviceProfile& profile : {kit::DeviceProfile::phone(), kit::DeviceProfile::tablet()}) {
        for (int theme : {0, 1}) {
            // Set before the window is built, so that the views are created under the theme that
            // the file name states.
            kit::Theme::setIndex(theme);
            signIn(store, "1", "1");
            {
                // The braces end this tab's life before the next is built; both would otherwise
                // share the store and its lists.
                TabOnWindow shown(profile, true, true);
                BVPSPositionsViewController* list = shown.tab->positionsPage();
                ASSERT_NE(list, nullptr);
                // Stops the test here if the groups did not arrive, since the next lines take
                // element 0.
                ASSERT_EQ(list->dataList().size(), 3);
                list->selectCard(0);
                EXPECT_TRUE(list->isUnfolded(list->dataList().at(0)));
                EXPECT_NE(shown.tab->headerView()->advertView(), nullptr);
                // 5 is the sum of the orders in the groups (3 + 1 + 1), not the number of groups,
                // and 2 is the length of the pending list.
                EXPECT_EQ(shown.tab->pagingView()->titleBar()->numbers(), (std::vector<int>{5, 2, -1}));
                shown.write(QStringLiteral("tab"), profile, theme);

                // The switch panel is opened by a notification, not by a call on the tab, and is
                // looked up only after it has been posted.
                sys::NotificationCenter::defaultCenter().post(BVNotificationName::positionUser, {}, {{QStringLiteral("state"), true}});
                ASSERT_NE(shown.tab->selectView(), nullptr);
                EXPECT_TRUE(shown.tab->selectView()->isOpen());
                shown.write(QStringLiteral("switch"), profile, theme);
                // Closed without animation, because the next sheet is presented straight away with
                // no wait between.
                sys::NotificationCenter::defaultCenter().post(BVNotificationName::positionUser, {},
                                                              {{QStringLiteral("state"), false}, {QStringLiteral("animation"), false}});

                auto* margin = new BVMarginLevelViewController;
                presentPanModal(shown.tab, margin);
                shown.write(QStringLiteral("margin-sheet"), profile, theme);
                // Dismissed without animation and then settled, so that the rating sheet is not
                // presented while this one is still going.
                dismissPanModal(margin, false);
                shown.settle();

                auto* rating = new BVProfitEvaluationPanelViewController;
                presentPanModal(shown.tab, rating);
                shown.write(QStringLiteral("rating-sheet"), profile, theme);
                dismissPanModal(rating, false);
                shown.settle();

                // Kept for last in this block: nothing here closes what the action brings up, and
                // the destructor hides the alert when the block ends.
                shown.tab->oneClickCloseButtonAction();
                shown.write(QStringLiteral("close-all"), profile, theme);
            }
            {
                // Still the user signed in above, so the list is shown with no rows and no cover;
                // the close-all button must then be fully transparent.
                TabOnWindow empty(profile, false, false);
                EXPECT_EQ(empty.tab->oneClickCloseButton()->alpha(), 0);
                empty.write(QStringLiteral("empty"), profile, theme);
            }
            // The account flag changes along with the identity state: with "0" and "3" the
            // unverified cover is expected, while the "1" and "1" used above show the list.
            signIn(store, "0", "3");
            {
                TabOnWindow unverified(profile, false, false);
                EXPECT_FALSE(unverified.tab->unverifiedView()->isHidden());
                unverified.write(QStringLiteral("unverified"), profile, theme);
            }
            // Must come before the next tab is built, which then finds no user. The next pass
            // signs in again at its top, so the order of the passes does not matter.
            store.clearLoginSession();
            {
                TabOnWindow signedOut(profile, false, false);
                EXPECT_FALSE(signedOut.tab->unloggedView()->isHidden());
                signedOut.write(QStringLiteral("signed-out"), profile, theme);
            }
        }
    }
}

TEST_F(PositionsPictures, ArabicTab) {
    const QString oldLanguage = sys::Localization::language();
    // The language is set here for the texts and passed to the window as well, which has its own
    // setting.
    BVLanguageManager::shared().setLanguage(QStringLiteral("ar"));
    signIn(BVGlobalDataManager::shared(), "1", "1");
    {
        TabOnWindow shown(kit::DeviceProfile::phone(), true, false, QStringLiteral("ar"));
        // The suffix keeps this picture from replacing the English one of the same device and
        // theme.
        shown.write(QStringLiteral("tab"), kit::DeviceProfile::phone(), kit::Theme::index(), QStringLiteral("-ar"));
        // "一键平仓" ends the title bar on its left, clear of the titles that start on the right, and
        // is centred in the bar.
        const kit::View* bar = shown.tab->pagingView()->titleBar();
        // The button's frame is compared directly with the bar's bounds, so both must be in the
        // bar's coordinates. With a bar 375 wide the button has to end before 187.5.
        const QRectF button = shown.tab->oneClickCloseButton()->frame();
        EXPECT_LT(button.right(), bar->bounds().width() / 2);
        EXPECT_NEAR(button.center().y(), bar->bounds().height() / 2, 0.5);
    }
    // The language belongs to the whole process. The checks above are all EXPECT, so a failed one
    // still reaches this line.
    BVLanguageManager::shared().setLanguage(oldLanguage);
}

// The funds drop-down, open under the bar of the tab that placed it (the launch tab's).
TEST_F(PositionsPictures, BalanceDropDownOnThePositionsAndTradeTabs) {
    BVGlobalDataManager& store = BVGlobalDataManager::shared();
    bvtest::SignedInSimulator sim;
    ASSERT_TRUE(sim.start());
    // Kept because signIn() replaces the stored token with its own; each pass puts this one back.
    const QString simToken = BVUserDefaults::sessionToken();
    // The screen and the factory have to be registered before a tab is built, as the tabs get
    // their drop-down and balance view through them.
    BVTradeBalanceSelectView::registerScreen();
    BVTradeBaseNavBar::setBalanceInfoViewFactory([] { return new BVTradeBalanceInfoView; });
    // Sets the figures each time before posting, so the panel opens with the same numbers on
    // either account.
    const auto openDropDown = [&store] {
        FundsPanelModel panel;
        panel.balance = 100000;
        panel.floatingPnL = -212.5;
        panel.equity = 99787.5;
        panel.margin = 1843.25;
        // 99787.5 - 1843.25 leaves 97944.25 usable, and the level below is 99787.5 / 1843.25,
        // about 54.14, a plain ratio and not a percentage. The equity is the balance less the
        // floating loss, 100000 - 212.5.
        panel.usableBalance = panel.equity - panel.margin;
        panel.marginLevel = panel.equity / panel.margin;
        store.fundsPanel.accept(panel);
        // A bare object serves as the sender. It lives only until this function returns, so its
        // address is good only while the notification is being delivered.
        QObject button;
        sys::NotificationCenter::defaultCenter().post(BVNotificationName::balanceInfo, QVariant::fromValue<QObject*>(&button),
                                                      {{QStringLiteral("state"), true}});
    };
    const auto closeDropDown = [] {
        // Without animation, so the steps that follow need no wait for the panel to fold.
        sys::NotificationCenter::defaultCenter().post(BVNotificationName::balanceInfo, {},
                                                      {{QStringLiteral("state"), false}, {QStringLiteral("animation"), false}});
    };
    for (const kit::DeviceProfile& profile : {kit::DeviceProfile::phone(), kit::DeviceProfile::tablet()}) {
        for (int theme : {0, 1}) {
            kit::Theme::setIndex(theme);
            signIn(store, "0", "1");
            // Has to follow signIn(), which has just stored a different token.
            BVUserDefaults::set(simToken, BVUserDefaultsKey::token);
            // Set before the tab is built: 2 goes with the positions tab here, and 1 with the
            // trade tab further down.
            BVUserDefaults::set(2, BVUserDefaultsKey::tabBarIndex);
            {
                TabOnWindow shown(profile, true, false);
                ASSERT_NE(shown.tab->billSelectView(), nullptr);
                openDropDown();
                EXPECT_TRUE(shown.tab->billSelectView()->isExpanded());
                shown.write(QStringLiteral("balance-dropdown"), profile, theme);
                closeDropDown();
                // Leaving the tab and coming back: the panel stays placed and opens again.
                auto* other = new kit::ViewController;
                // The push and the pop are each settled, so the tab really disappears and appears
                // again before the panel is asked to open.
                shown.tab->navigationController()->pushViewController(other, false);
                shown.settle();
                shown.tab->navigationController()->popViewController(false);
                shown.settle();
                // The account changes while the tab is alive, so this picture also covers the
                // panel following the store and not just its state at creation.
                store.moniAccount.accept("1");
                openDropDown();
                EXPECT_FALSE(shown.tab->billSelectView()->isHidden());
                shown.write(QStringLiteral("balance-dropdown-demo"), profile, theme);
                closeDropDown();
            }
            BVUserDefaults::set(1, BVUserDefaultsKey::tabBarIndex);
            // The block above left the flag at "1"; the trade picture is meant for the real
            // account again.
            store.moniAccount.accept("0");
            {
                // Used for its window, its settling and its writing; the positions tab it builds
                // is replaced as root just below, so use the local tab from there on and not the
                // member.
                TabOnWindow trade(profile, false, false);
                auto* tab = new BVTradeViewController;
                trade.window->setRootViewController(new kit::NavigationController(tab));
                trade.settle();
                // The cast gives null both for a missing view and for one of another class, so
                // this one check covers whether the panel was placed and whether it is the right
                // kind.
                ASSERT_NE(qobject_cast<BVTradeBalanceSelectView*>(tab->selectView()), nullptr);
                openDropDown();
                EXPECT_TRUE(qobject_cast<BVTradeBalanceSelectView*>(tab->selectView())->isExpanded());
                trade.write(QStringLiteral("trade-balance-dropdown"), profile, theme);
                closeDropDown();
            }
        }
    }
    // The index, the screen and the factory are process-wide, so they are given empty values here
    // to keep later tests from picking them up.
    BVUserDefaults::set(QVariant(), BVUserDefaultsKey::tabBarIndex);
    BVRouteScreens::registerScreen(QStringLiteral("BVTradeBalanceSelectView"), nullptr);
    BVTradeBaseNavBar::setBalanceInfoViewFactory({});
    sim.stop();
}

} // namespace
