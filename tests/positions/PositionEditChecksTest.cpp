// The take-profit and stop-loss change's checks: the checks table naming the limit, the proposals
// and the price texts.
#include "PositionEditFixture.h"
#include "positions/detail/BVPSPositionsEditViewModel.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

using bvtest::editInfo;

// Runs the price checks and proposals as plain functions on strings, with no view model. The first
// test walks a table of buys (type 1) and sells (type 2) and compares the limit that ends each
// refusal; the second pins the exact text of proposals and prices. Both set the en_US locale
// first, because the expected texts are written with a decimal point.
TEST(PositionEditChecks, TheFirstFailingConditionNamesTheLimit) {
    bvtest::LocaleScope english("en_US");
    const BVTradeInfoModel info = editInfo(QStringLiteral("0.5"), 1);
    struct Case {
        bool takeProfit;
        int type;
        const char* price;
        const char* current;
        const char* open;
        const char* limit;  // "" passes
    };
    // A buy at 100 now at 101, a sell at 100 now at 99; the unit is 0.5.
    const Case cases[] = {
        {true, 1, "101", "101", "100", "101.5"},   {true, 1, "101.2", "101", "100", ""},
        {false, 1, "100", "101", "100", "99.5"},   {false, 1, "99.9", "101", "100", ""},
        {true, 2, "99", "99", "100", ""},          {true, 2, "99.5", "99", "100", "98.5"},
        {false, 2, "99", "99", "100", "99.5"},     {false, 2, "100", "99", "100", "100.5"},
        {false, 2, "100.1", "99", "100", ""},      {true, 1, "100.5", "99", "101", "101.5"},
    };
    // A buy's take-profit has to clear both prices: 100.5 is above the current 99 but not the open
    // 101, so the limit is 101 + 0.5 = 101.5. The unit only shapes the named limit: 101.2 over 101
    // passes.
    for (const Case& c : cases) {
        const auto refusal = c.takeProfit ? takeProfitRefusal(c.type, c.price, c.current, c.open, info)
                                          : stopLossRefusal(c.type, c.price, c.current, c.open, info);
        const QString limit = QString::fromLatin1(c.limit);
        SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(c.takeProfit ? "tp" : "sl").arg(c.type).arg(c.price).toStdString());
        if (limit.isEmpty()) {
            EXPECT_FALSE(refusal.has_value()) << refusal.value_or(QString()).toStdString();
        } else {
            ASSERT_TRUE(refusal.has_value());
            // Only the ending is compared, so the wording before the limit may change.
            EXPECT_TRUE(refusal->endsWith(limit)) << refusal->toStdString();
        }
    }
}

TEST(PositionEditChecks, ProposalsAndPriceTexts) {
    bvtest::LocaleScope english("en_US");
    // With no level given, 2010 x 1.005 = 2020.05 here, and the stop-loss below is 2000 x 0.995 =
    // 1990.
    EXPECT_EQ(proposedTakeProfit({}, 1, "2000", "2010", 2), "2020.05");
    EXPECT_EQ(stopLossDefaultPrice({}, 1, "2000", 2), "1990.00");
    EXPECT_EQ(proposedTakeProfit({}, 2, "2000", "", 2), "0.00") << "a sell before the first quote";
    EXPECT_EQ(proposedTakeProfit({}, 1, "2000", "", 2), "2010.00") << "a buy before the first quote";
    // A level already set is kept and only padded to the digits.
    EXPECT_EQ(stopLossDefaultPrice("1.2", 1, "1.5", 4), "1.2000");
    EXPECT_EQ(shortestPriceText(2650), "2650.0");
    EXPECT_EQ(shortestPriceText(1.2345), "1.2345");
}

} // namespace
