// A rebate's detail rows: which rows a record gives, the level's name and the ratio as a percentage.
#include "account/rebates/BVEarningsDetailModel.h"
#include "support/TestSupport.h"
#include "sys/JSON.h"
#include "sys/Localization.h"

#include <gtest/gtest.h>

namespace {

TEST(RebateDetailRows, OnlyAVoidedRecordHasAStateRow) {
    for (const auto& [status, rows] : std::initializer_list<std::pair<const char*, int>>{{"3", 11}, {"03", 10}, {" 3", 10}, {"1", 10}, {"", 10}}) {
        const BVEarningsDetailModel model(sys::JSON(QJsonObject{{"status", status}}));
        const auto list = BVEarningsDetailRows::build(model);
        EXPECT_EQ(list.size(), rows) << status;
        EXPECT_EQ(list.last().title, sys::localized(QStringLiteral("好友交易明细")) + ": ");
    }
    const BVEarningsDetailModel missing(sys::JSON(QJsonObject{{"jingdu", 5}}));
    EXPECT_EQ(missing.jingDu, 5);
    EXPECT_EQ(BVEarningsDetailModel(sys::JSON(QJsonObject{})).jingDu, 0);
}

TEST(RebateDetailRows, LevelNamesAndRatios) {
    EXPECT_EQ(BVEarningsDetailRows::levelName("2"), sys::localized(QStringLiteral("二级会员")));
    EXPECT_EQ(BVEarningsDetailRows::levelName("+3"), sys::localized(QStringLiteral("三级会员")));
    EXPECT_EQ(BVEarningsDetailRows::levelName(""), sys::localized(QStringLiteral("一级会员")));
    EXPECT_EQ(BVEarningsDetailRows::levelName("x"), sys::localized(QStringLiteral("一级会员")));
    EXPECT_EQ(BVEarningsDetailRows::levelName("4"), "4");
    EXPECT_EQ(BVEarningsDetailRows::levelName("0"), "0");
    for (const auto& [rate, shown] : std::initializer_list<std::pair<const char*, const char*>>{
             {"0.07", "7%"}, {"0.05", "5%"}, {"0.125", "12.5%"}, {"1", "100%"}, {"", "0%"}, {"abc", "0%"}, {" 0.07", "0%"}, {".3", "30%"}, {"0.00", "0%"}}) {
        EXPECT_EQ(BVEarningsDetailRows::ratePercent(QString::fromUtf8(rate)), QString::fromUtf8(shown)) << rate;
    }
    bvtest::LocaleScope german("de_DE");
    EXPECT_EQ(BVEarningsDetailRows::ratePercent("0.125"), "12,5%");
}

} // namespace
