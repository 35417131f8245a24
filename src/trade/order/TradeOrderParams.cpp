/*
 * Turns the stored order parameters into the twelve texts of the order request and builds that
 * request from them. requestTexts is the single source of names, values and order, and tradeOrder
 * passes the values on by position.
 */
#include "trade/order/TradeOrderParams.h"

#include "foundation/formatting/NumberText.h"
#include "network/BVAPI.h"
#include "shared/endpoints/BVSharedEndpoints.h"

QString TradeOrderParams::canonical(const QString& typed) { return canonicalDecimalString(typed); }

QList<QPair<QString, QString>> TradeOrderParams::requestTexts() const {
    // The order is fixed, because tradeOrder picks entries by index. A switched-off coupon goes
    // out as an empty discount even while couponId still holds its id.
    return {
        {QStringLiteral("tid"), detailModel.id},
        {QStringLiteral("price"), currentOrderPrice},
        {QStringLiteral("nums"), lotSize},
        {QStringLiteral("multi"), currentMulti},
        {QStringLiteral("baozhengjin"), payDeposit},
        {QStringLiteral("jiaoyi_price"), detailModel.charge},
        {QStringLiteral("ordertype"), QString::number(orderType)},
        {QStringLiteral("stoploss"), stopLossPrice},
        {QStringLiteral("stop_profit"), stopProfitPrice},
        {QStringLiteral("discount"), couponEnable ? couponId : QString()},
        {QStringLiteral("buytype"), QString::number(buyType)},
        {QStringLiteral("moni"), demoMode},
    };
}

BVAPI TradeOrderParams::tradeOrder() const {
    const auto texts = requestTexts();
    // Index 0 is tid and index 11 is moni; an entry added or moved above has to be matched here.
    return BVEndpoint::tradeOrder(texts[0].second, texts[1].second, texts[2].second, texts[3].second, texts[4].second, texts[5].second,
                             texts[6].second, texts[7].second, texts[8].second, texts[9].second, texts[10].second, texts[11].second);
}
