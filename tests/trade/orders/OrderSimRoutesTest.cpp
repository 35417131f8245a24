// The simulator's order-entry answers, read back through the app's own records.
#include "foundation/formatting/CouponExpiryText.h"
#include "foundation/models/account/BVDepositCouponsItemModel.h"
#include "foundation/models/trade/BVTradeInfoModel.h"
#include "simulator/SimRouter.h"
#include "simulator/SimState.h"
#include "sys/JSON.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>
#include <gtest/gtest.h>

namespace {

struct OrderRoutesFixture {
    SimState state = *SimState::load(QStringLiteral(":/sim/data"), 1);
    SimRouter router;
    OrderRoutesFixture() { addOrderRoutes(router); }

    sys::JSON response(const char* path, const QByteArray& body, const QByteArray& token = {}) {
        SimRequest request{"POST", QLatin1String(path), {{"token", token}}, body, QStringLiteral("127.0.0.1")};
        const SimReply reply = router.dispatch(request, state);
        EXPECT_EQ(reply.status, 200) << path << reply.body.constData();
        return sys::JSON::parse(reply.body)["response"];
    }
};

} // namespace

TEST(OrderSimRoutes, TradeInfoCarriesBelievableOrderEntryData) {
    OrderRoutesFixture sim;
    for (const QJsonObject& inst : sim.state.instruments()) {
        const QString id = inst.value(QStringLiteral("id")).toVariant().toString();
        const BVTradeInfoModel info(sim.response("app.future/trade_info", R"({"future_id":")" + id.toUtf8() + "\"}"));
        EXPECT_EQ(info.id, id);
        EXPECT_EQ(info.priceDigits, inst.value(QStringLiteral("jingdu")).toInt());
        EXPECT_DOUBLE_EQ(info.unitPrice.toDouble(), std::pow(10.0, -info.priceDigits)) << qPrintable(info.productCode);
        const QStringList leverages = info.multi.split(QLatin1Char(','));
        EXPECT_EQ(leverages.last(), inst.value(QStringLiteral("max_multi")).toString()) << qPrintable(info.productCode);
        EXPECT_TRUE(leverages.contains(info.defaultMulti));
        EXPECT_LT(info.minNums.toDouble(), info.limitNums.toDouble());
        EXPECT_FALSE(info.buyNums.first().isEmpty());
        EXPECT_GT(info.unitNum.toDouble(), 0);
        EXPECT_FALSE(info.charge.isEmpty());
        EXPECT_EQ(info.rate, "1");
    }
    SimRequest unknown{"POST", QStringLiteral("app.future/trade_info"), {}, R"({"future_id":"999"})", {}};
    EXPECT_EQ(sim.router.dispatch(unknown, sim.state).status, 404);
}

TEST(OrderSimRoutes, VouchersRangeFromNoneToThreeAndIncludeAnExpiredOne) {
    OrderRoutesFixture sim;
    const QByteArray token = sim.state.login(QStringLiteral("demo@brisvale.example"), {}, QStringLiteral("Demo1234!"))->toUtf8();
    QSet<qsizetype> counts;
    bool sawExpired = false;
    const double now = double(QDateTime::currentSecsSinceEpoch());
    for (const char* id : {"100", "101", "102", "103"}) {
        const auto list = BVDepositCouponsItemModel::list(
            sim.response("app.coupon/user_coupon", QByteArray(R"({"status":"1","product_id":")") + id + "\"}", token));
        counts.insert(list.size());
        for (const auto& coupon : list) {
            EXPECT_FALSE(coupon.money.isEmpty());
            EXPECT_FALSE(coupon.tradeNums.isEmpty());
            sawExpired |= coupon.expiretime.toDouble() < now;
            EXPECT_NE(couponExpiryText(coupon.expiretime, now), "无效时间戳");
        }
    }
    EXPECT_EQ(counts, (QSet<qsizetype>{0, 1, 2, 3}));
    EXPECT_TRUE(sawExpired);
    const BVTradeMarginLevelModel levels(sim.response("app.index/get_trade_config", "{}"));
    EXPECT_FALSE(levels.tipsRate.isEmpty());
    EXPECT_FALSE(levels.marginLevel.isEmpty());
}
