// A rebate's detail rows: which rows a record gives, the level's name and the ratio as a percentage.
#include "account/rebates/BVEarningsDetailModel.h"
#include "support/TestSupport.h"
#include "sys/JSON.h"
#include "sys/Localization.h"

#include <gtest/gtest.h>

namespace {

// Feeds small JSON records through the detail model and checks the rows and texts built from them.
// Each test builds its records inline and shares no state with the others. The first one pins
// status as an exact text match: "03" and " 3" would pass for 3 if parsed or trimmed, yet they
// give ten rows, not eleven.
TEST(RebateDetailRows, OnlyAVoidedRecordHasAStateRow) {
    for (const auto& [status, rows] : std::initializer_list<std::pair<const char*, int>>{{"3", 11}, {"03", 10}, {" 3", 10}, {"1", 10}, {"", 10}}) {
        const BVEarningsDetailModel model(sys::JSON(QJsonObject{{"status", status}}));
        const auto list = BVEarningsDetailRows::build(model);
        EXPECT_EQ(list.size(), rows) << status;
        // The closing row stays last for a voided record too, so the extra state row goes in
        // somewhere before it.
        EXPECT_EQ(list.last().title, sys::localized(QStringLiteral("好友交易明细")) + ": ");
    }
    const BVEarningsDetailModel missing(sys::JSON(QJsonObject{{"jingdu", 5}}));
    EXPECT_EQ(missing.priceDigits, 5);
    EXPECT_EQ(BVEarningsDetailModel(sys::JSON(QJsonObject{})).priceDigits, 0);
}

TEST(RebateDetailRows, LevelNamesAndRatios) {
    EXPECT_EQ(BVEarningsDetailRows::levelName("2"), sys::localized(QStringLiteral("二级会员")));
    // The level is parsed as a whole number, so a leading plus is accepted. Empty or unreadable
    // text falls back to level one, while a number without a name of its own, such as 4 or 0, is
    // shown as it came.
    EXPECT_EQ(BVEarningsDetailRows::levelName("+3"), sys::localized(QStringLiteral("三级会员")));
    EXPECT_EQ(BVEarningsDetailRows::levelName(""), sys::localized(QStringLiteral("一级会员")));
    EXPECT_EQ(BVEarningsDetailRows::levelName("x"), sys::localized(QStringLiteral("一级会员")));
    EXPECT_EQ(BVEarningsDetailRows::levelName("4"), "4");
    EXPECT_EQ(BVEarningsDetailRows::levelName("0"), "0");
    // The ratio is multiplied by 100 and loses trailing zeros: 0.125 gives 12.5% and 12.5 gives
    // 1,250%. Text that does not parse strictly, including a leading space, counts as zero.
    for (const auto& [rate, shown] : std::initializer_list<std::pair<const char*, const char*>>{
             {"0.07", "7%"}, {"0.05", "5%"}, {"0.125", "12.5%"}, {"1", "100%"}, {"", "0%"}, {"abc", "0%"}, {" 0.07", "0%"}, {".3", "30%"}, {"0.00", "0%"},
             {"12.5", "1,250%"}}) {
        EXPECT_EQ(BVEarningsDetailRows::ratePercent(QString::fromUtf8(rate)), QString::fromUtf8(shown)) << rate;
    }
    // Declared after the loop because the texts above expect a point for decimals and a comma for
    // groups.
    bvtest::LocaleScope german("de_DE");
    EXPECT_EQ(BVEarningsDetailRows::ratePercent("0.125"), "12,5%");
    EXPECT_EQ(BVEarningsDetailRows::ratePercent("12.5"), "1.250%") << "grouped as the language groups";
}

// The formula: nine items in USD, eleven with an exchange rate otherwise (an empty code too); only
// the last is the commission, and unreadable amounts leave "$" alone.
TEST(RebateDetailRows, FormulaItemsByCurrency) {
    struct Case {
        const char* moneyCode;
        qsizetype count;
        const char* rateTitle;
    };
    // The code is compared with case: "usd" gets the exchange rate although "USD" does not.
    for (const Case& c : {Case{"USD", 9, nullptr}, Case{"EUR", 11, "(EUR/USD)"}, Case{"", 11, "(/USD)"}, Case{"usd", 11, "(usd/USD)"}}) {
        const BVEarningsDetailModel model(sys::JSON(QJsonObject{{"nums", "1.50"}, {"snums", "100"}, {"spread_price", "0.2"}, {"jingdu", 3},
                                                                {"rate", "0.3"}, {"ratio", "1.08"}, {"money_code", c.moneyCode}, {"price", "1234.5"}}));
        const auto values = BVEarningsDetailRows::formulaValues(model);
        // Stops the test on a wrong count, before the fixed indexes below are read.
        ASSERT_EQ(values.size(), c.count) << c.moneyCode;
        QStringList shown;
        for (const auto& item : values) shown << item.value;
        // The commission is the record's own price, not the product: 1.5 × 100 × 0.2 × 30% × 1.08
        // would be 9.72, not 1,234.50. The three digits of 0.200 come from "jingdu".
        QStringList expected{"1.5", "×", "100", "×", "0.200", "×", "30%"};
        if (c.rateTitle) expected << "×" << "1.08";
        expected << "=" << "$1,234.50";
        EXPECT_EQ(shown, expected) << c.moneyCode;
        EXPECT_EQ(values.first().title, sys::localized(QStringLiteral("交易数量")));
        EXPECT_TRUE(values.at(1).title.isEmpty());
        EXPECT_EQ(values.last().title, sys::localized(QStringLiteral("佣金金额")));
        // The rate pair follows the seven common items, so its sign is at 7 and its value at 8.
        if (c.rateTitle) { EXPECT_EQ(values.at(8).title, sys::localized(QStringLiteral("汇率")) + QString::fromUtf8(c.rateTitle)); }
    }
    const BVEarningsDetailModel unreadable(
        sys::JSON(QJsonObject{{"nums", "abc"}, {"spread_price", "x"}, {"rate", " 0.3"}, {"money_code", "USD"}, {"price", "x"}}));
    const auto values = BVEarningsDetailRows::formulaValues(unreadable);
    // Unreadable input differs by item: the quantity is shown as received, the spread goes blank
    // and the ratio becomes 0%.
    EXPECT_EQ(values.at(0).value, "abc");
    EXPECT_EQ(values.at(4).value, "");
    EXPECT_EQ(values.at(6).value, "0%");
    EXPECT_EQ(values.last().value, "$");
}

} // namespace
