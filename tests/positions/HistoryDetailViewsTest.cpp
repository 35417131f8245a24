// The history detail's card and margin row: texts, colours and the instrument route.
#include "PositionsFixture.h"
#include "foundation/models/trade/BVPSPositionItemModel.h"
#include "foundation/settings/BVTradeColorManager.h"
#include "kit/text/Label.h"
#include "kit/anim/Clock.h"
#include "kit/controller/NavigationController.h"
#include "kit/image/ImageView.h"
#include "kit/control/Button.h"
#include "kit/controller/Window.h"
#include "positions/detail/BVOrderDetailNavigationBar.h"
#include "positions/detail/BVPositionDetailViewController.h"
#include "positions/history/BVPSHistoryDetailViewController.h"
#include "support/TestSupport.h"
#include "support/Taps.h"
#include "sys/JSON.h"

#include <QJsonObject>
#include <gtest/gtest.h>

// Gives the history detail's views fixed records and compares the strings, colours and route they
// produce. The margin row and the two cards are built alone, without a window or server, and their
// locale is pinned to en_US so that currency signs and separators stay the same on every machine.
// Leaving the detail depends on the screens beneath it, so that test builds a window with a full
// navigation stack and drives the pop by virtual time.
TEST(HistoryDetailViews, MarginRowShowsWhatTheVoucherLeft) {
    bvtest::LocaleScope english("en_US");
    struct Case { const char* value; bool discount; const char* struck; const char* paid; };
    // The part before "&" is taken off the part after it: "20&150.5" strikes out $150.50 and shows
    // 150.5 - 20 = $130.50. A voucher of zero, in any spelling, or one that is no number gives no
    // discount. An amount that is no number counts as zero, hence 0 - 5 = $-5.00 with a bare "$"
    // struck out. A value without "&" is the amount alone.
    for (const Case& c : {Case{"20&150.5", true, "$150.50", "$130.50"}, Case{"0&150.5", false, "$150.50", "$150.50"},
                          Case{"0.00&1234", false, "$1,234.00", "$1,234.00"}, Case{"100&100", true, "$100.00", "$0.00"},
                          Case{"5&abc", true, "$", "$-5.00"}, Case{"x&100", false, "$100.00", "$100.00"},
                          Case{"250", false, "$250.00", "$250.00"}}) {
        const BVPSHistoryCashCell::Texts texts = BVPSHistoryCashCell::texts(c.value);
        EXPECT_EQ(texts.showsDiscount, c.discount) << c.value;
        EXPECT_EQ(texts.discount, c.struck) << c.value;
        EXPECT_EQ(texts.value, c.paid) << c.value;
    }
    // One cell is configured twice, first without a discount and then with one, to show that a
    // label hidden by the first call comes back in the second.
    BVPSHistoryCashCell cell;
    cell.configure(QStringLiteral("Margin:"), QStringLiteral("0&100"));
    EXPECT_TRUE(cell.discountLabel()->isHidden());
    EXPECT_TRUE(cell.rightImageView()->isHidden());
    cell.configure(QStringLiteral("Margin:"), QStringLiteral("20&150.5"));
    EXPECT_FALSE(cell.discountLabel()->isHidden());
    EXPECT_TRUE(cell.discountLabel()->attributedText().runs().front().attributes.strikethrough.value_or(false));
}

TEST(HistoryDetailViews, CardShowsTheServersResultAndOpensTheInstrument) {
    bvtest::LocaleScope english("en_US");
    // The expected colours are read from the manager, so the test holds for whichever up and down
    // colours are set.
    const QColor up = BVTradeColorManager::shared().selfUpColor(), down = BVTradeColorManager::shared().selfDownColor();
    struct Case { const char* ykprice; const char* text; QColor colour; };
    // The sign stands between the currency sign and the digits. Zero and an empty result share the
    // neutral grey, but only zero gets digits.
    for (const Case& c : {Case{"12.5", "$+12.50", up}, Case{"-3.2", "$-3.20", down}, Case{"0", "$0.00", QColor(137, 150, 170)},
                          Case{"", "$", QColor(137, 150, 170)}}) {
        BVPSHistoryDetailContentView card;
        // The price is rounded to the record's own precision, 1.23456 at 3 digits giving 1.235,
        // and the size drops its trailing zero. In the route qhid becomes a and prono becomes b,
        // its space encoded as %20.
        card.configure(BVPSPositionItemModel(sys::JSON(QJsonObject{{"ykprice", c.ykprice}, {"qhid", "12"}, {"prono", "XAU USD"},
                                                                   {"price", 1.23456}, {"jingdu", "3"}, {"nums", "1.50"}, {"trade_unit", "Lots"}})));
        EXPECT_EQ(card.floatValueLabel()->text(), c.text) << c.ykprice;
        EXPECT_EQ(card.floatValueLabel()->textColor(), c.colour) << c.ykprice;
        EXPECT_EQ(card.openValueLabel()->text(), "1.235");
        EXPECT_EQ(card.effortLabel()->text(), "1.5 Lots");
        EXPECT_EQ(card.instrumentRoute(), "bv://trade/product/detail?a=12&b=XAU%20USD");
    }
    BVPSHistoryDetailContentView empty;
    EXPECT_EQ(empty.instrumentRoute(), "") << "a tap before the first order opens nothing";

    BVHistoryOrderCancelContentView cancelled;
    // The cancelled card joins size and unit without a space, unlike the card above, and pads the
    // price to its precision: 1.5 at 2 digits is 1.50.
    cancelled.configure(BVPSPositionItemModel(sys::JSON(QJsonObject{{"nums", "2.000"}, {"trade_unit", "Lot"}, {"price", 1.5}, {"jingdu", "2"}})));
    EXPECT_EQ(cancelled.effortLabel()->text(), "2Lot");
    EXPECT_EQ(cancelled.nowValueLabel()->text(), "1.50");
}

struct HistoryLeaveTest : bvtest::PositionsFixture {};

// Opened over a position detail that closed meanwhile, back returns below that detail; without a
// detail in the stack, one screen.
TEST_F(HistoryLeaveTest, BackSkipsTheClosedDetailFoundInTheStack) {
    // Ties the kit's animations to the test's scheduler, so that advancing it by a second finishes
    // the pop without real waiting.
    kit::Clock::Mock clockMock{time.scheduler};
    for (const bool overDetail : {true, false}) {
        kit::Window window(kit::DeviceProfile::phone());
        auto* root = new kit::ViewController;
        auto* below = new kit::ViewController;
        // The two runs differ only in the class of the screen under the history detail. With a
        // position detail there, back must land on below; with a plain screen it lands on that
        // screen.
        kit::ViewController* middle = overDetail ? static_cast<kit::ViewController*>(new BVPositionDetailViewController) : new kit::ViewController;
        auto* history = new BVPSHistoryDetailViewController(services());
        history->setOrdersn(QStringLiteral("H1"));
        history->setShouldPop(true);
        auto* navigation = new kit::NavigationController(root);
        window.setRootViewController(navigation);
        window.makeKeyAndVisible();
        // The stack is set whole and without animation, so no transition is running when the back
        // button is tapped.
        navigation->setViewControllers({root, below, middle, history}, false);
        window.layoutIfNeeded();
        ASSERT_TRUE(history->navBar());
        bvtest::tapOn(&window, history->navBar()->leftButton());
        time.scheduler->advanceBy(std::chrono::seconds(1));
        EXPECT_EQ(navigation->topViewController(), overDetail ? below : middle) << overDetail;
    }
}
