/*
 * Values orders and groups from their texts and the latest prices. An order's profit is computed
 * first, then summed into its group by repriceGroup, which a quote reaches through
 * repriceGroupsForQuote. The average open price works backwards from the stored group total, so it
 * is meaningful only after the group has been repriced.
 */
#include "foundation/models/trade/PositionProfit.h"

#include "foundation/formatting/NumberText.h"
#include "foundation/formatting/Rounding.h"
#include "foundation/models/trade/BVPSPositionModel.h"

std::optional<double> overnightFee(const QString& overnightFees) {
    if (overnightFees.isEmpty()) return 0.0;
    return strictDouble(overnightFees);
}

// For a buy of 2 lots, rate 1 and 10 per lot, opened at 100.004 with 2 decimals and a sell price
// of 101.256, the difference is 101.26 - 100.00 = 1.26. That gives 25.2, or 23.7 after a fee of
// 1.5.
std::optional<double> orderProfitLoss(const BVPSPositionItemModel& order, bool buy, qint64 priceDigits, double sellPrice,
                                      double buyPrice, PLFee fee) {
    const auto lots = strictDouble(order.nums);
    const auto rate = strictDouble(order.rate);
    const auto perLot = strictDouble(order.snums);
    if (!lots || !rate || !perLot) return std::nullopt;
    double deducted = 0;
    if (fee == PLFee::Deducted) {
        const auto amount = overnightFee(order.overnightFees);
        // An unreadable fee voids the result only when the fee is to be deducted.
        if (!amount) return std::nullopt;
        deducted = *amount;
    }
    const double open = roundToDecimals(order.price, priceDigits);
    // A sell gains when the price falls, so its difference is taken the other way round.
    const double diff = buy ? roundToDecimals(sellPrice, priceDigits) - open : open - roundToDecimals(buyPrice, priceDigits);
    return ((*lots * diff) * *rate) * *perLot - deducted;
}

std::optional<double> orderProfitLoss(const BVPSPositionItemModel& order, PLFee fee) {
    return orderProfitLoss(order, order.isBuy(), order.priceDigits, order.sellPrice, order.buyPrice, fee);
}

double roundProfitLoss(double value, PLRounding rounding) {
    return rounding == PLRounding::Cents ? roundToCents(value) : value;
}

// Direction and decimals come from the group, not from each order. Totals restart at 0, so
// repeated calls do not accumulate.
void repriceGroup(BVPSPositionModel& group, double buyPrice, double salePrice, PLRounding rounding) {
    group.buyPrice = buyPrice;
    group.salePrice = salePrice;
    group.totalProfitLoss = 0;
    group.totalProfitLossForGroup = 0;
    const bool buy = group.orderType == QLatin1String("1");
    for (auto& order : group.list) {
        order.buyPrice = buyPrice;
        order.sellPrice = salePrice;
        const auto value = orderProfitLoss(order, buy, group.priceDigits, salePrice, buyPrice, PLFee::Deducted);
        // The order already has the new prices but keeps its earlier profit.
        if (!value) continue;
        order.profitLoss = roundProfitLoss(*value, rounding);
        // Rounding happens before summing: two orders of 1.234 in cents total 2.46 here and 2.468
        // in the unrounded total.
        group.totalProfitLoss += order.profitLoss;
        group.totalProfitLossForGroup += *value;
    }
}

QList<qsizetype> repriceGroupsForQuote(QList<BVPSPositionModel>& list, const QString& quoteCode, double buyPrice,
                                       double salePrice) {
    QList<qsizetype> changed;
    for (qsizetype i = 0; i < list.size(); ++i) {
        // The search goes on after a match, since several groups can share a quote code.
        if (list[i].quoteCode != quoteCode) continue;
        repriceGroup(list[i], buyPrice, salePrice, PLRounding::None);
        changed.append(i);
    }
    return changed;
}

std::optional<double> groupAverageOpenPrice(const BVPSPositionModel& group) {
    const auto lots = strictDouble(group.nums);
    const auto perLot = strictDouble(group.snums);
    const auto rate = strictDouble(group.rate);
    if (!lots || !perLot || !rate) return std::nullopt;
    const double units = *perLot * *lots * *rate;
    // Guards the division below.
    if (units == 0) return std::nullopt;
    // The fees were deducted from the group's profit; the price move alone gives the open price.
    double gross = group.totalProfitLossForGroup;
    // Adds back fees only for orders that repriceGroup could count. One with an unreadable fee was
    // left out of the total, so it adds 0.
    for (const auto& order : group.list)
        if (strictDouble(order.nums) && strictDouble(order.rate) && strictDouble(order.snums))
            gross += overnightFee(order.overnightFees).value_or(0);
    const bool buy = group.orderType == QLatin1String("1");
    // With the figures above, 23.7 + 1.5 = 25.2 over 20 units is 1.26, and 101.26 - 1.26 returns
    // the open price 100.00.
    return buy ? group.salePrice - gross / units : group.buyPrice + gross / units;
}
