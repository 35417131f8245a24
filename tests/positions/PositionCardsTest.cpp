// What the position cards show: an order's row, a group's summary, the card heights, and the cards
// themselves configured from records.
#include "PositionsFixture.h"
#include "base/display/ScreenMetrics.h"
#include "foundation/formatting/NumberText.h"
#include "foundation/models/trade/BVPSPositionModel.h"
#include "foundation/settings/BVTradeColorManager.h"
#include "kit/text/Label.h"
#include "kit/image/ImageView.h"
#include "positions/list/BVPSOrderRowView.h"
#include "positions/list/BVPSGroupTitleRow.h"
#include "positions/list/BVPSPositionsCell.h"
#include "positions/list/BVPSPositionsItemCell.h"
#include "positions/list/BVPSPositionsOneCell.h"
#include "positions/list/BVPSOrderTextCache.h"
#include "positions/list/BVPSPositionTexts.h"

#include <QLocale>

namespace {

// Checks the position cards in two layers: first the functions that turn records into texts, tones
// and heights, then the cards configured from such records. The function below gives the base
// order, a buy of 0.10 lots opened at 1.50, trading, not new and with no discount; tests change
// single fields of a copy to see what follows. orderTexts() is also the yardstick for the row
// cache, which has to give equal texts. The expected strings depend on the current locale, which
// the fixture sets to English.
BVPSPositionItemModel cardOrder() {
    BVPSPositionItemModel order;
    order.ordersn = "A1";
    order.orderType = "1";
    order.nums = "0.10";
    order.tradeUnit = "lot";
    order.multi = "100";
    order.discount = "0";
    order.isNew = "0";
    order.priceDigits = 2;
    order.price = 1.5;
    order.buyPrice = 1.62;
    order.sellPrice = 1.61;
    order.status = "1";
    order.tradeStatus = "1";
    order.createTime = "1779291000";
    return order;
}

struct PositionCardsTest : testing::Test {
    bvtest::LocaleScope english{"en_US"};
};

TEST_F(PositionCardsTest, OrderRowTexts) {
    const BVPSOrderTexts buy = orderTexts(cardOrder());
    // Lots drop trailing zeros, "0.10" to "0.1", while prices are filled up to the order's two
    // digits, 1.5 to "1.50".
    EXPECT_EQ(buy.lots, "0.1 lot");
    EXPECT_EQ(buy.leverage, "100X");
    EXPECT_EQ(buy.orderId, "ID: A1");
    EXPECT_EQ(buy.openPrice, "1.50");
    EXPECT_EQ(buy.nowPrice, "1.61") << "a buy closes at the sell price";
    EXPECT_FALSE(buy.showsNew);
    EXPECT_FALSE(buy.showsCoupon);
    EXPECT_TRUE(buy.date.startsWith("日期: ") || buy.date.contains(": "));

    BVPSPositionItemModel sell = cardOrder();
    sell.orderType = "2";
    EXPECT_EQ(orderTexts(sell).nowPrice, "1.62");
    EXPECT_FALSE(orderTexts(sell).buy);

    // Marks: "NEW" unless exactly "0"; the voucher unless the discount reads as zero.
    const struct {
        const char* isNew;
        const char* discount;
        bool showsNew;
        bool showsCoupon;
    } marks[] = {{"1", "0.00", true, false}, {"", "5", true, true}, {"0", "", false, true}, {"0", "x", false, true}};
    for (const auto& m : marks) {
        BVPSPositionItemModel o = cardOrder();
        o.isNew = m.isNew;
        o.discount = m.discount;
        EXPECT_EQ(orderTexts(o).showsNew, m.showsNew) << m.isNew;
        EXPECT_EQ(orderTexts(o).showsCoupon, m.showsCoupon) << m.discount;
    }
}

// A row keeps the texts quotes do not move while its order stays; a quote, another order or another
// locale still give what the order alone gives.
TEST_F(PositionCardsTest, RowTextsOrderAfterOrderReadAsEachAlone) {
    BVPSOrderTextCache cache;
    BVPSPositionItemModel order = cardOrder();
    EXPECT_EQ(cache.texts(order), orderTexts(order));
    // A quote moves the sell price, which is a buy's current price, and the profit. The order
    // stays the same, yet the kept texts must not hold back the new 1.70.
    order.sellPrice = 1.7;
    order.profitLoss = 20;
    EXPECT_EQ(cache.texts(order).nowPrice, "1.70");
    EXPECT_EQ(cache.texts(order), orderTexts(order));
    // The changes add up on one order, so a step differs from the cached state in one field; a
    // field the cache failed to compare would give stale texts there. The plus signs turn the
    // lambdas into function pointers, which gives the list a single element type.
    for (auto change : {+[](BVPSPositionItemModel& o) { o.ordersn = "B2"; }, +[](BVPSPositionItemModel& o) { o.nums = "1234.5"; },
                        +[](BVPSPositionItemModel& o) { o.orderType = "2"; }, +[](BVPSPositionItemModel& o) { o.price = 1.25; },
                        +[](BVPSPositionItemModel& o) { o.isNew = "1"; }, +[](BVPSPositionItemModel& o) { o.createTime = "1779391000"; }}) {
        change(order);
        EXPECT_EQ(cache.texts(order), orderTexts(order));
    }
    // Only the locale changes now. The lots are 1234.5 from a step above, so the German signs show
    // in both places.
    bvtest::LocaleScope german("de_DE");
    EXPECT_EQ(cache.texts(order).lots, "1.234,5 lot");
    EXPECT_EQ(cache.texts(order), orderTexts(order));
}

// Profits are the shortest digits of the value rounded to cents, as their shortest text reads.
TEST_F(PositionCardsTest, ProfitTextsReadAsTheShortestTextOfTheValue) {
    for (const char* name : {"en_US", "de_DE", "ar_EG"}) {
        bvtest::LocaleScope locale(name);
        // Ties, signs and extremes. 2.675 is stored slightly below its decimal text, so rounding
        // the binary value and rounding the shortest text can differ. For 1e-5 and 1e21 the
        // shortest text has an exponent.
        for (double value : {0.0, -0.0, 0.005, 0.015, -2.675, 1e-5, 1234567.125, -0.004, 20.0, 1e21}) {
            const QString shortest = formattedDecimal(QString::number(value, 'g', QLocale::FloatingPointShortest), 2);
            // The plus depends on the value before rounding: 1e-5 gets one although its cents are
            // zero, 0.0 and -0.0 do not.
            EXPECT_EQ(positionProfitText(value), (value > 0 ? QStringLiteral("$+") : QStringLiteral("$")) + shortest) << name << ' ' << value;
        }
    }
}

TEST_F(PositionCardsTest, ProfitTextsAndTones) {
    // A "0" in either state field makes the tone closed, whatever the sign of the value; otherwise
    // the tone follows the sign. The text ignores the state, so 12 still reads "$+12.00".
    const struct {
        double value;
        const char* status;
        const char* tradeStatus;
        const char* text;
        BVPSProfitTone tone;
    } cases[] = {{1234.5, "1", "1", "$+1,234.50", BVPSProfitTone::rise},
                 {-5, "1", "1", "$-5.00", BVPSProfitTone::fall},
                 {0, "1", "1", "$0.00", BVPSProfitTone::flat},
                 {12, "1", "0", "$+12.00", BVPSProfitTone::closed},
                 {-3, "0", "1", "$-3.00", BVPSProfitTone::closed}};
    for (const auto& c : cases) {
        EXPECT_EQ(positionProfitText(c.value), c.text);
        EXPECT_EQ(positionProfitTone(c.value, c.status, c.tradeStatus), c.tone) << c.value;
    }
    EXPECT_EQ(profitToneColor(BVPSProfitTone::flat), QColor(137, 150, 170));
    EXPECT_EQ(profitToneColor(BVPSProfitTone::rise), BVTradeColorManager::shared().selfUpColor());
}

TEST_F(PositionCardsTest, GroupAverageOpenPriceComesFromTheProfitBeforeFees) {
    BVPSPositionModel group;
    group.orderType = "1";
    group.salePrice = 1.2;
    group.buyPrice = 1.21;
    group.totalProfitLossForGroup = 30;
    group.snums = "100000";
    group.nums = "0.03";
    group.rate = "1";
    group.priceDigits = 4;
    group.name = "EURUSD";
    group.tradeUnit = "lot";
    BVPSGroupTexts texts = groupTexts(group);
    // 30 / (100000 × 0.03 × 1) = 0.01 of profit per unit. A buy's current price is the sale price,
    // so it opened at 1.2000 − 0.01 = 1.1900.
    EXPECT_EQ(texts.openPrice, "1.1900");
    EXPECT_EQ(texts.nowPrice, "1.2000");
    EXPECT_EQ(texts.lots, "0.03 lot");
    group.nums = " 0.03";
    EXPECT_TRUE(groupTexts(group).openPrice.isEmpty()) << "unreadable lots keep the text the card had";
}

TEST_F(PositionCardsTest, CardHeightsAndFoldedGroupCard) {
    BVPSPositionModel group;
    group.list = {cardOrder()};
    EXPECT_DOUBLE_EQ(positionCardHeight(group, true), scaledToWidth(122));
    group.list = {cardOrder(), cardOrder(), cardOrder()};
    EXPECT_DOUBLE_EQ(positionCardHeight(group, false), scaledToWidth(105));
    // The folded 105 plus 80 for each of the three order rows.
    EXPECT_DOUBLE_EQ(positionCardHeight(group, true), scaledToWidth(105 + 240));

    BVPSPositionsCell cell;
    group.name = "Gold";
    group.orderType = "1";
    group.totalProfitLoss = -3;
    group.status = "0";
    cell.configure(group);
    EXPECT_EQ(cell.titleRow()->numberLabel()->text(), "3");
    EXPECT_EQ(cell.profitLossLabel()->text(), "$-3.00");
    EXPECT_EQ(cell.profitLossLabel()->textColor(), profitToneColor(BVPSProfitTone::closed)) << "grey while not trading";
    EXPECT_TRUE(cell.newView()->isHidden());
    QStringList closed;
    cell.onCloseItem = [&](const QString& ordersn) { closed << ordersn; };
    // An id of its own tells this row from the others, which are all "A1". The card is configured
    // again to take the changed record.
    group.list[1].ordersn = "B2";
    cell.configure(group);
    EXPECT_EQ(cell.itemCell(1), nullptr) << "folded, no order rows";
    // Unfolded at its full height (no list around it), every row shows.
    cell.setUnfolded(true);
    // Makes room for the three rows. layoutIfNeeded() then applies the new frame at once, before
    // itemCell() is asked.
    cell.setFrame({0, 0, 375, positionCardHeight(group, true)});
    cell.layoutIfNeeded();
    ASSERT_NE(cell.itemCell(1), nullptr);
    // The row reports its index and the card turns it into the order's ordersn.
    cell.itemCell(1)->positionsItemCellDidTapClose(1);
    EXPECT_EQ(closed, QStringList{"B2"});
    // Fewer orders on a reused card hide the spare rows.
    group.list.removeLast();
    cell.configure(group);
    EXPECT_EQ(cell.itemCell(2), nullptr);
    // Three row views remain for two orders: the spare one is hidden and kept, and itemCell()
    // treats it as absent.
    EXPECT_EQ(cell.rowViewCount(), 3);
    EXPECT_EQ(cell.tableList().size(), 2);
}

TEST_F(PositionCardsTest, SingleOrderCardShowsTheOrderInFull) {
    BVPSPositionModel group;
    BVPSPositionItemModel order = cardOrder();
    order.profitLoss = 12.5;
    group.list = {order};
    group.name = "Gold";
    group.orderType = "1";
    BVPSPositionsOneCell cell;
    cell.configure(group);
    EXPECT_EQ(cell.orderView()->profitLossLabel()->text(), "$+12.50");
    EXPECT_EQ(cell.orderView()->effortLabel()->text(), "0.1 lot");
    EXPECT_EQ(cell.orderView()->dotView()->backgroundColor(), BVTradeColorManager::shared().selfUpColor());
    EXPECT_TRUE(cell.orderView()->couponImageView()->isHidden());
    int closes = 0;
    cell.onClose = [&] { ++closes; };
    // The row's handler leads to the card's onClose, which counts even though it was set after
    // configure().
    cell.orderView()->onClose();
    EXPECT_EQ(closes, 1);
    BVPSPositionModel empty;
    cell.configure(empty);  // an empty group must not fail
    // Open -> current: the arrow turns with the reading direction.
    EXPECT_TRUE(cell.orderView()->openToNowArrow()->image().flipsForRightToLeftLayoutDirection());
    BVPSPositionsCell groupCell;
    EXPECT_TRUE(groupCell.openToNowArrow()->image().flipsForRightToLeftLayoutDirection());
}

} // namespace
