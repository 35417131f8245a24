#pragma once

#include "foundation/rules/BVMarketTrend.h"

#include <QString>
#include <optional>

struct BVTradeInfoModel;
struct BVTradeMarginLevelModel;
struct BVDepositCouponsItemModel;

// The arithmetic and checks of the order confirmation page, each a pure function of its
// arguments. Directions: 1 buy, 2 sell; execution types: 1 market, 2 pending.
namespace TradeOrderRules {

// A buy and a sell price, from the live quote or the instrument's price data.
struct SidePrices {
    double buyPrice = 0;
    double salePrice = 0;
};

// The buy price for a buy, else the sell price; the live quote wins over the price data.
double sidePrice(int direction, const std::optional<SidePrices>& live, const SidePrices& data);

// The shortest text of x re-formatted with `digits` fraction digits; "" when x is not finite.
QString decimalText(double x, int digits, bool grouping);
// x with "%.2f": two decimals, a point, no grouping.
QString twoDecimalText(double x);

// Live price shown in the header and the bar, grouped.
QString currentRealTimePrice(int direction, const std::optional<SidePrices>& live, const SidePrices& data, int priceDigits);
// The price the order is placed at: the side price (ungrouped) for a market order, the typed
// limit price unchanged for a pending one.
QString currentOrderPrice(int buyType, int direction, const std::optional<SidePrices>& live, const SidePrices& data, int priceDigits,
                          const QString& limitPrice);
BVMarketTrend riseOrFall(const QString& orderPrice, double closePrice);
// "Buy price 1.2345" / "Sell price 1.2345".
QString navPrice(int direction, const QString& realTimePrice);

// The allowed range and the default of a pending price around the reference price p.
struct EntrustRange {
    QString minEntrustPrice;
    QString maxEntrustPrice;
    QString defaultEntrustValue;
};
double entrustOffsetRatio(double p);
EntrustRange entrustRange(double p, int direction, int priceDigits);

// rate × unitNum × lots × price.
double cashDeposit(const BVTradeInfoModel& info, const QString& lots, const QString& orderPrice);
QString payDeposit(double cashDeposit, const QString& multi);
QString totalAmount(double cashDeposit, const QString& multi, const QString& charge, const QString& infoCouponValue);

// Vouchers; `coupon` is the chosen one, if any.
QString couponValue(const std::optional<BVDepositCouponsItemModel>& coupon);
QString couponId(const std::optional<BVDepositCouponsItemModel>& coupon);
bool couponEnable(const std::optional<BVDepositCouponsItemModel>& coupon, const QString& lots);
QString infoCouponValue(const std::optional<BVDepositCouponsItemModel>& coupon, const QString& lots);
// The lots after choosing `coupon`: its required lots, unless more are typed already.
QString outputLotSize(const BVDepositCouponsItemModel& coupon, const QString& lots);

// Half a percent beyond (take-profit) or short of (stop-loss) the order price.
QString defaultTakeProfitPrice(const QString& orderPrice, int direction, int priceDigits);
QString defaultStopLossPrice(const QString& orderPrice, int direction, int priceDigits);

// A failed take-profit or stop-loss check: the message's source text and its value.
struct PriceCheckFailure {
    QString message;
    double value = 0;
    friend bool operator==(const PriceCheckFailure&, const PriceCheckFailure&) = default;
};
// Nothing when the check passes (always while switched off). A switched-on protection without a
// readable price fails on either side, so no order leaves without the protection it asked for.
std::optional<PriceCheckFailure> takeProfitCheck(bool on, int direction, const QString& takeProfit, const QString& orderPrice,
                                                 const QString& unitPrice);
std::optional<PriceCheckFailure> stopLossCheck(bool on, int direction, const QString& stopLoss, const QString& orderPrice,
                                               const QString& unitPrice);
// The toast text of a failure, the value grouped with the instrument's decimals.
QString priceCheckMessage(const PriceCheckFailure& failure, int priceDigits);

// False when the usable balance is below a readable total.
bool fundsCheck(const QString& totalAmount, double usableBalance);

// The projected margin level after the order, and whether it calls for the warning.
struct MarginLevelCheck {
    bool warn = false;
    QString nowLevel;  // "300.00%"
    QString tipLevel;  // marginLevel + "%"
};
MarginLevelCheck marginLevelCheck(bool reminderOn, const QString& totalAmount, double equity, double margin,
                                  const BVTradeMarginLevelModel& levels);

} // namespace TradeOrderRules
