// The Me header's balance tiles: their amounts from the funds panel, secret mode, and the help and
// add-funds routes.
#include "foundation/stores/BVPositionsStore.h"
#include "support/TestSupport.h"
#include "support/ViewHost.h"
#include "support/VirtualTime.h"
#include "support/WindowTest.h"

#include "account/panels/BVAccountBalanceLeftView.h"
#include "account/panels/BVAccountBalanceRightView.h"
#include "base/keys/BVBaseUserDefaultsKeys.h"
#include "base/text/BVSecureLabel.h"
#include "account/panels/BVTradeBalanceInfoView.h"
#include "shared/panels/BVTradeBalanceSelectViewModel.h"
#include "foundation/BVLanguageManager.h"
#include "foundation/models/account/BVBillInfo.h"
#include "foundation/models/trade/BVPSPositionItemModel.h"
#include "foundation/models/trade/BVPSPositionModel.h"
#include "foundation/models/trade/BVQuotePrice.h"
#include "foundation/routing/BVURLNavigator.h"
#include "foundation/keys/BVUserDefaults.h"
#include "foundation/models/account/FundsPanelModel.h"
#include "foundation/settings/BVTradeColorManager.h"
#include "foundation/stores/BVAccountStore.h"
#include "foundation/stores/BVFundsStore.h"
#include "kit/control/Button.h"
#include "kit/controller/NavigationController.h"
#include "kit/controller/ViewController.h"
#include "rx/Rx.h"
#include "sys/Localization.h"

#include <QUrlQuery>

namespace {

// Drives the three balance tiles through a real window while a virtual clock decides when store
// updates arrive. Amounts enter either straight through the funds panel relay or from a bill, a
// position and a quote that the funds store turns into a panel. The tiles share that store and one
// stored secret-mode key, so a tap on one eye reaches them all. Taps on the other buttons end in
// route handlers that write to a list instead of opening screens. The funds store keeps pointers
// to the account and position stores, so it is declared after them and destroyed before them.
struct BalanceTiles : bvtest::WindowTest {
    bvtest::VirtualTime time;
    BVAccountStore account;
    BVPositionsStore positions;
    BVFundsStore funds{{time.scheduler, &account, &positions}};
    kit::NavigationController* navigation = nullptr;
    BVAccountBalanceLeftView* equity = nullptr;
    BVAccountBalanceRightView* available = nullptr;
    BVAccountDemoBalanceRightView* demo = nullptr;
    QStringList opened;

    void SetUp() override {
        // A tile takes its masked or open state from this key when it is made, so the key is set
        // before any tile exists.
        BVUserDefaults::set(false, BVUserDefaultsKey::equityKey);
        auto* screen = new kit::ViewController;
        navigation = new kit::NavigationController(screen);
        window->setRootViewController(navigation);
        window->makeKeyAndVisible();
        equity = new BVAccountBalanceLeftView(&funds);
        available = new BVAccountBalanceRightView(&funds);
        demo = new BVAccountDemoBalanceRightView(&funds);
        double x = 0;
        for (kit::View* tile : std::initializer_list<kit::View*>{equity, available, demo}) {
            screen->view()->addSubview(tile);
            tile->setFrame({x, 100, 120, 98});
            x += 125;
        }
        for (const char* route : {"bv://page/keywords", "bv://account/adjusting/assets"})
            BVURLNavigator::shared().handle(QString::fromUtf8(route), [this](const QUrl& url, const QVariantMap&, QObject* context) {
                const QUrlQuery query(url);
                // An entry is the route without its query, a space, the decoded "a" value, then "
                // (pushed)" if the handler was given this navigation controller. A route without
                // "a" therefore shows two spaces before "(pushed)".
                opened << url.adjusted(QUrl::RemoveQuery).toString() + " " + query.queryItemValue("a", QUrl::FullyDecoded)
                              + (context == navigation ? " (pushed)" : "");
                return true;
            });
    }
    void TearDown() override {
        // The setting lives outside the fixture, so a test that ends in secret mode must not leave
        // it on.
        BVUserDefaults::set(QVariant(), BVUserDefaultsKey::equityKey);
        bvtest::WindowTest::TearDown();
    }
    // Gives all tiles one new panel. The flush delivers it on the virtual clock, and the layout
    // pass then places the views for checks that compare frames.
    void publish(double equityValue, double usable) {
        FundsPanelModel panel;
        panel.equity = equityValue;
        panel.usableBalance = usable;
        funds.fundsPanel().accept(panel);
        time.flush();
        window->layoutIfNeeded();
    }
};

} // namespace

TEST_F(BalanceTiles, AmountsFollowTheFundsPanelRoundedHalfToEven) {
    bvtest::LocaleScope english{"en_US"};
    EXPECT_EQ(equity->valueLabel()->text(), "") << "nothing before the first panel";
    struct Case { double value; const char* text; };
    // 0.125 is an exact tie and goes to the even digit, 0.12, where rounding half up would give
    // 0.13; 0.135 ends at 0.14. Zero must read "$0.00", unlike the empty text before any panel,
    // and a minus sign comes after the dollar sign.
    for (const Case& c : {Case{0.125, "$0.12"}, Case{0.135, "$0.14"}, Case{1234567.891, "$1,234,567.89"}, Case{0, "$0.00"},
                          Case{-20, "$-20.00"}}) {
        publish(c.value, c.value);
        EXPECT_EQ(equity->valueLabel()->text(), c.text) << c.value;
        EXPECT_EQ(available->valueLabel()->text(), c.text) << c.value;
        EXPECT_EQ(demo->valueLabel()->text(), c.text) << c.value;
    }
    EXPECT_EQ(equity->titleLabel()->text(), sys::localized("净值") + "(USD)");
    EXPECT_LT(demo->valueLabel()->frame().right(), demo->addButton()->frame().left()) << "the add button follows the amount";
}

TEST_F(BalanceTiles, TheEyeMasksEveryTileAndTheNewestAmountShowsWhenItOpens) {
    bvtest::LocaleScope english{"en_US"};
    publish(10, 5);
    tap(equity->hideButton());
    EXPECT_TRUE(BVUserDefaults::boolValue(BVUserDefaultsKey::equityKey));
    EXPECT_TRUE(equity->hideButton()->isSelected());
    for (BVSecureLabel* label : {equity->valueLabel(), available->valueLabel(), demo->valueLabel()}) EXPECT_EQ(label->text(), "******");
    // The usable amount changes from 5 to 6 behind the mask, so "$6.00" after reopening proves
    // that the label kept the newest amount and not the one it had when masked.
    publish(11, 6);
    EXPECT_EQ(available->valueLabel()->text(), "******") << "a new panel stays masked";
    tap(equity->hideButton());
    EXPECT_FALSE(equity->hideButton()->isSelected());
    EXPECT_EQ(available->valueLabel()->text(), "$6.00");

    BVUserDefaults::set(true, BVUserDefaultsKey::equityKey);
    BVAccountBalanceLeftView masked(&funds);
    time.flush();
    EXPECT_TRUE(masked.hideButton()->isSelected()) << "a tile made in secret mode starts masked";
    EXPECT_EQ(masked.valueLabel()->text(), "******");
}

TEST_F(BalanceTiles, HelpOpensTheGlossaryAndAddOpensTheDemoAssets) {
    tap(equity->queryButton());
    tap(available->queryButton());
    tap(demo->addButton());
    // The two help routes carry the glossary term in "a"; the add route has none, hence its double
    // space.
    EXPECT_EQ(opened, (QStringList{"bv://page/keywords " + sys::localized("净值"), "bv://page/keywords " + sys::localized("可用余额"),
                                   "bv://account/adjusting/assets  (pushed)"}));
    opened.clear();
    BVAccountDemoBalanceRightView loose(&funds);
    bvtest::ViewHost host;
    host.show(loose, {0, 100, 120, 98});
    for (kit::Button* button : {loose.addButton(), loose.queryButton()}) {
        // Counting the taps shows that each one reached its button, so an empty route list means
        // the tile held the route back, not that the tap missed.
        const auto reached = bvtest::countTaps(button);
        host.tap(button);
        EXPECT_EQ(*reached, 1);
    }
    EXPECT_TRUE(opened.isEmpty()) << "no screen owns the tile";
}

// One quote moves the trade bars' balance button, the open drop-down's rows and the tiles together.
TEST_F(BalanceTiles, AQuoteMovesTheButtonTheDropDownAndTheTiles) {
    bvtest::LocaleScope english{"en_US"};
    account.demoAccount().accept("0");
    BVBillInfo bill;
    bill.amount = "1000";
    bill.lockAmount = "100";
    funds.userBillInfo().accept(bill);
    BVPSPositionItemModel position;  // buy 2 lots at 100.004, 1 unit a lot, fee 0.5
    position.nums = "2";
    position.rate = "10";
    position.snums = "1";
    position.overnightFees = "0.5";
    position.price = 100.004;
    position.orderType = "1";
    position.priceDigits = 2;
    position.quoteCode = "XAU";
    BVPSPositionModel group;
    group.quoteCode = "XAU";
    group.list = {position};
    positions.positionList().accept({group});
    BVTradeBalanceInfoView button(&account, &funds);
    button.setFrame({200, 44, 160, 44});
    BVTradeBalanceSelectViewModel dropDown({&funds, time.scheduler, &BVTradeColorManager::shared()});
    rx::BehaviorRelay<bool> open(true);
    QList<BVBalanceRow> rows;
    rx::DisposeBag bag;
    // The bag is declared after the rows it fills, so the subscription ends before the list it
    // writes to is destroyed.
    bag.insert(dropDown.transform({open.asObservable()}).list.subscribe([&rows](const QList<BVBalanceRow>& list) { rows = list; }));
    time.flush();
    // The flush above has settled the first panel, so a later difference can only come from the
    // quote.
    const QString before = equity->valueLabel()->text();

    positions.quoteInput().accept({"XAU", 0, 101.006});
    // One virtual millisecond has to be enough for the quote to reach the panel, the tiles, the
    // button and the open list.
    time.scheduler->advanceBy(std::chrono::milliseconds(1));
    window->layoutIfNeeded();
    ASSERT_TRUE(funds.fundsPanel().value());
    const FundsPanelModel panel = *funds.fundsPanel().value();
    EXPECT_NE(equity->valueLabel()->text(), before);
    // Expected texts are built from the panel itself, so these checks prove that the views agree
    // with the store, not that a given sum is right.
    EXPECT_EQ(equity->valueLabel()->text(), balanceFigureText(0, panel.equity));
    EXPECT_EQ(available->valueLabel()->text(), balanceFigureText(0, panel.usableBalance));
    ASSERT_EQ(rows.size(), 6);
    EXPECT_DOUBLE_EQ(rows.at(1).value, panel.floatingPnL);
    // The selected index picks both the figure and its format, so the button is checked against
    // whichever choice the store holds.
    const int chosen = funds.fundsPanelSelectIndex().value();
    EXPECT_EQ(button.valueLabel()->value(), balanceFigureText(chosen, balanceFigureValue(panel, chosen)));
}

// The tiles' small buttons answer taps a little outside their pictures, by the margins of each
// side, mirrored in a right-to-left language.
TEST_F(BalanceTiles, TapsJustOutsideTheSmallButtonsStillReachThem) {
    available->setFrame({0, 420, 220, 98});  // wide enough to hold the margins
    publish(10, 5);
    // The sign of each offset picks the edge to measure from, and zero picks the centre: dx -14
    // taps 14 left of the left edge at mid height. The tap goes to the window, so normal hit
    // testing decides who gets it.
    const auto tapAt = [this](kit::View* target, double dx, double dy) {
        const QRectF at = target->convertRect(target->bounds(), nullptr);
        const double x = dx < 0 ? at.left() + dx : dx > 0 ? at.right() + dx : at.center().x();
        const double y = dy < 0 ? at.top() + dy : dy > 0 ? at.bottom() + dy : at.center().y();
        bvtest::tap(window.get(), {x, y});
        time.flush();
    };
    struct Case { double dx, dy; bool opens; };
    // The help button: 15 at either side, 10 above and below.
    for (const Case& c : {Case{-14, 0, true}, Case{14, 0, true}, Case{0, -9, true}, Case{0, 9, true}, Case{-17, 0, false},
                          Case{0, 12, false}}) {
        opened.clear();
        tapAt(available->queryButton(), c.dx, c.dy);
        EXPECT_EQ(opened.size(), c.opens ? 1 : 0) << c.dx << "," << c.dy;
    }
    // The eye: 12 at its left, 15 at its right; the other way round in Arabic.
    for (const char* language : {"en", "ar"}) {
        // The language is set before the tile is made, so the tile is built and laid out in that
        // direction.
        BVLanguageManager::shared().setLanguage(QString::fromLatin1(language));
        const bool rtl = QByteArray(language) == "ar";
        auto* eye = new BVAccountBalanceLeftView(&funds);
        window->rootViewController()->view()->addSubview(eye);
        eye->setFrame({0, 300, 170, 98});
        window->layoutIfNeeded();
        // 11 fits both margins in either language. 14 fits only the margin of 15, which is on the
        // right in English and on the left in Arabic.
        for (const Case& c : {Case{-11, 0, true}, Case{11, 0, true}, Case{-14, 0, rtl}, Case{14, 0, !rtl}}) {
            // Each tap that lands flips the stored key, so a hit is a change from the value just
            // before the tap, not a fixed state.
            const bool before = BVUserDefaults::boolValue(BVUserDefaultsKey::equityKey);
            tapAt(eye->hideButton(), c.dx, c.dy);
            EXPECT_EQ(BVUserDefaults::boolValue(BVUserDefaultsKey::equityKey) != before, c.opens) << language << " " << c.dx;
        }
        // Both languages use the same frame, so the first tile goes before the second takes its
        // place.
        delete eye;
    }
    // The language manager is shared, so English is put back for the tests that follow.
    BVLanguageManager::shared().setLanguage(QStringLiteral("en"));
}

namespace {

// Qt takes a plain function as its message handler, which can't capture a local list, so the list
// is reached through this pointer. While it is null, lines are dropped.
QStringList* consoleLines = nullptr;
void keepConsoleLine(QtMsgType, const QMessageLogContext&, const QString& line) {
    if (consoleLines) consoleLines->append(line);
}

} // namespace

// A released tile names itself on the console, each kind by its own name.
TEST_F(BalanceTiles, AReleasedTileNamesItselfOnTheConsole) {
    QStringList lines;
    consoleLines = &lines;
    const QtMessageHandler previous = qInstallMessageHandler(keepConsoleLine);
    struct Case { kit::View* tile; const char* name; };
    // All three tiles are made before the loop body first runs, so the clear below also discards
    // anything logged while making them, and only the delete's own line is counted.
    for (const Case& c : {Case{new BVAccountBalanceLeftView(&funds), "BVAccountBalanceLeftView"},
                          Case{new BVAccountBalanceRightView(&funds), "BVAccountBalanceRightView"},
                          Case{new BVAccountDemoBalanceRightView(&funds), "BVAccountDemoBalanceRightView"}}) {
        lines.clear();
        delete c.tile;
        ASSERT_EQ(lines.size(), 1) << c.name;
        // The bracket closes the name, so a longer class name with the same start would not pass.
        EXPECT_TRUE(lines.first().startsWith(QLatin1String(c.name) + "(")) << lines.first().toStdString();
        EXPECT_TRUE(lines.first().endsWith(" deinit")) << lines.first().toStdString();
    }
    // The old handler returns before the pointer is cleared and the local list goes out of scope,
    // so no later message is written to a dead list.
    qInstallMessageHandler(previous);
    consoleLines = nullptr;
}
