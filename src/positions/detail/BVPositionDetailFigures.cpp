/*
 * Turns one order into the texts and numbers of its detail screen. build() computes the profits
 * from the order's own prices and lays out the rows and the two explanations as lists of items.
 * applyQuote() then patches a few of those items in place for a new quote, so it depends on the
 * item order that build() chose. A positive overnight fee is a cost throughout and is subtracted
 * from the profit.
 */
#include "positions/detail/BVPositionDetailFigures.h"

#include "foundation/formatting/DateText.h"
#include "foundation/formatting/NumberText.h"
#include "foundation/formatting/TextHelpers.h"
#include "foundation/models/trade/PositionProfit.h"
#include "sys/Localization.h"

namespace {

QString detailKey(const char* key) { return sys::localized(QString::fromUtf8(key)); }
QString detailTitle(const char* key) { return detailKey(key) + QLatin1Char(':'); }

QString detailPriceText(double value, qint64 digits) { return formattedText(value, int(digits)); }

// The overnight item of the net explanation.
QString detailOvernightItem(const QString& overnightFees) {
    // The sign is turned round, because this item follows a "+": a fee of 0.5 reads "(- 0.50 )"
    // and a credit of -1.5 reads "(+ 1.50 )". A fee that cannot be read is passed on to the
    // decimal formatter as text.
    const auto fee = overnightFee(overnightFees);
    if (!fee) return formattedDecimal(overnightFees, 2);
    const QString amount = formattedText(std::abs(*fee), 2);
    if (*fee > 0) return QStringLiteral("(- ") + amount + QStringLiteral(" )");
    if (*fee < 0) return QStringLiteral("(+ ") + amount + QStringLiteral(" )");
    return amount;
}

// Index of the current price in both explanations. Item 0 is the bracket, so a buy has current,
// "-", open at 1, 2, 3 and a sell has open, "-", current. Change it together with the list in
// build().
int detailPriceItem(const BVPSPositionItemModel& order) { return order.isBuy() ? 1 : 3; }

} // namespace

QString detailMoneyText(double value) {
    // A minus sign comes from the number itself, so just the plus is added here.
    return (value > 0 ? QStringLiteral("$+") : QStringLiteral("$")) + formattedText(value, 2);
}

QString detailLevelText(const QString& level, int digits) {
    // Exactly "" and "0" mean that no level is set; a text such as "0.00" is formatted as a price.
    if (level.isEmpty() || level == QLatin1String("0")) return detailKey("未设置");
    return formattedDecimal(level, digits);
}

QString detailOvernightText(const QString& overnightFees) {
    const auto fee = overnightFee(overnightFees);
    if (!fee) return QStringLiteral("$");
    if (*fee > 0) return QStringLiteral("$-") + formattedText(*fee, 2);
    // The credit is negated before formatting, so -1.5 gives "$+1.50" and not two signs.
    if (*fee < 0) return QStringLiteral("$+") + formattedText(-*fee, 2);
    return QStringLiteral("$") + formattedText(0, 2);
}

BVPositionDetailFigures BVPositionDetailFigures::build(const BVPSPositionItemModel& order, bool rightToLeft) {
    BVPositionDetailFigures f;
    const bool buy = order.isBuy();
    const qint64 d = order.priceDigits;
    // A position closes on the opposite side: a buy at the sell price, a sell at the buy price.
    f.currentPrice = buy ? order.sellPrice : order.buyPrice;
    f.currentPriceText = detailPriceText(f.currentPrice, d);
    f.profitLoss = orderProfitLoss(order, buy, d, order.sellPrice, order.buyPrice, PLFee::Excluded).value_or(0);
    const double overnight = overnightFee(order.overnightFees).value_or(0);
    // With a profit of 10, a fee of 0.5 leaves 9.5 and a credit of -1.5 gives 11.5.
    f.netProfitLoss = f.profitLoss - overnight;

    const BVPLExplainModel current{f.currentPriceText, detailKey("当前价格")};
    const BVPLExplainModel open{detailPriceText(order.price, d), detailKey("开仓价格")};
    // A buy opened at 100 and now at 102 reads (102-100), a sell at the same prices (100-102).
    // Right-to-left swaps the bracket characters but moves no item, so the price indexes hold.
    QList<BVPLExplainModel> items{{rightToLeft ? QStringLiteral(")") : QStringLiteral("("), {}},
                                  buy ? current : open,
                                  {QStringLiteral("-"), {}},
                                  buy ? open : current,
                                  {rightToLeft ? QStringLiteral("(") : QStringLiteral(")"), {}},
                                  {QStringLiteral("×"), {}},
                                  {localizedDecimalText(order.nums), detailKey("交易数量")},
                                  {QStringLiteral("×"), {}},
                                  {localizedDecimalText(order.snums), detailKey("合约大小")}};
    // The rate is appended after the prices and therefore does not shift their indexes.
    if (order.moneyInfo.code != QLatin1String("USD")) {
        items.append({QStringLiteral("×"), {}});
        items.append({localizedDecimalText(order.rate),
                      detailKey("汇率") + QStringLiteral("(") + order.moneyInfo.code + QStringLiteral("/USD)")});
    }
    f.pl = items;
    f.pl.append({QStringLiteral("="), {}});
    f.pl.append({detailMoneyText(f.profitLoss), detailKey("浮动盈亏")});
    f.netPl = items;
    f.netPl.append({QStringLiteral("+"), {}});
    f.netPl.append({detailOvernightItem(order.overnightFees), detailKey("隔夜费")});
    f.netPl.append({QStringLiteral("="), {}});
    f.netPl.append({detailMoneyText(f.netProfitLoss), detailKey("浮动净盈亏")});

    const QString created = strictDouble(order.createTime) ? timestampDateTimeText(order.createTime) : QString();
    // The order must match the BVPositionDetailRow constants, for example the voucher at 9. The
    // profit title lacks the colon because its cell draws one after the button.
    f.rows = {
        {detailTitle("交易账户"), detailKey(order.demoMode == QLatin1String("1") ? "模拟账户" : "真实账户")},
        {detailTitle("订单ID"), order.ordersn},
        {detailTitle("开仓方式"), detailKey(order.buytype == QLatin1String("1") ? "用户开仓" : "挂单开仓")},
        {detailTitle("创建时间"), created},
        {detailTitle("止盈"), detailLevelText(order.stopProfit, int(d))},
        {detailTitle("止损"), detailLevelText(order.stoploss, int(d))},
        {detailKey("浮动盈亏"), detailMoneyText(f.profitLoss)},
        {detailTitle("隔夜费"), detailOvernightText(order.overnightFees)},
        {detailTitle("保证金"), QStringLiteral("$") + formattedDecimal(order.marginAmount, 2)},
        {detailTitle("抵金券"), QStringLiteral("$") + formattedDecimal(order.discount, 2)},
        {detailTitle("交易费"), QStringLiteral("$") + formattedDecimal(order.tradingFee, 2)},
    };
    return f;
}

double BVPositionDetailFigures::applyQuote(const BVPSPositionItemModel& order, double buyPrice, double salePrice) {
    const bool buy = order.isBuy();
    currentPrice = buy ? salePrice : buyPrice;
    currentPriceText = detailPriceText(currentPrice, order.priceDigits);
    const auto value = orderProfitLoss(order, buy, order.priceDigits, salePrice, buyPrice, PLFee::Excluded);
    const auto overnight = overnightFee(order.overnightFees);
    // Where build() counts an unreadable figure as 0, this stops and keeps the earlier profits.
    // The returned 0 looks the same as a true zero profit.
    if (!value || !overnight) return 0;
    profitLoss = *value;
    netProfitLoss = *value - *overnight;
    const int priceItem = detailPriceItem(order);
    // The size check covers figures that were not built yet, whose lists are empty. The result is
    // the last item of each list, and `rows` is left as it was.
    if (pl.size() > priceItem) {
        pl[priceItem].value = currentPriceText;
        pl.last().value = detailMoneyText(profitLoss);
    }
    if (netPl.size() > priceItem) {
        netPl[priceItem].value = currentPriceText;
        netPl.last().value = detailMoneyText(netProfitLoss);
    }
    return profitLoss;
}
