#include "foundation/rules/TradeOrderRules.h"

#include "foundation/formatting/NumberText.h"
#include "foundation/formatting/TextHelpers.h"
#include "foundation/models/account/BVDepositCouponsItemModel.h"
#include "foundation/models/trade/BVTradeInfoModel.h"
#include "sys/Localization.h"

#include <cmath>
#include <cstdio>

namespace TradeOrderRules {

namespace {

double parsedOr(const QString& text, double fallback) { return parsedDouble(text).value_or(fallback); }

double offsetPrice(const QString& orderPrice, double signedRatio) {
    const double x = parsedOr(orderPrice, 0);
    return x + x * signedRatio;
}

} // namespace

double sidePrice(int direction, const std::optional<SidePrices>& live, const SidePrices& data) {
    const SidePrices& prices = live ? *live : data;
    return direction == 1 ? prices.buyPrice : prices.salePrice;
}

QString decimalText(double x, int digits, bool grouping) {
    if (!std::isfinite(x)) return QString();
    return formattedText(x + 0.0, digits, grouping);  // + 0.0: no "-0.00"
}

QString twoDecimalText(double x) {
    // The C library's "%.2f" (QString::asprintf rounds halves differently).
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.2f", x);
    return QString::fromLatin1(buffer);
}

QString currentRealTimePrice(int direction, const std::optional<SidePrices>& live, const SidePrices& data, int priceDigits) {
    return decimalText(sidePrice(direction, live, data), priceDigits, true);
}

QString currentOrderPrice(int buyType, int direction, const std::optional<SidePrices>& live, const SidePrices& data, int priceDigits,
                          const QString& limitPrice) {
    if (buyType == 2) return limitPrice;
    return decimalText(sidePrice(direction, live, data), priceDigits, false);
}

BVMarketTrend riseOrFall(const QString& orderPrice, double closePrice) {
    const double d = parsedOr(orderPrice, 0) - closePrice;
    if (d > 0) return BVMarketTrend::rise;
    if (d < 0) return BVMarketTrend::fall;
    return BVMarketTrend::unchanged;
}

QString navPrice(int direction, const QString& realTimePrice) {
    return sys::localized(direction == 1 ? QStringLiteral("买入价") : QStringLiteral("卖出价")) + QLatin1Char(' ') + realTimePrice;
}

double entrustOffsetRatio(double p) {
    if (p >= 1000) return 0.01;
    if (p >= 500) return 0.05;
    if (p >= 1) return 0.1;
    return 0;
}

EntrustRange entrustRange(double p, int direction, int priceDigits) {
    const double r = entrustOffsetRatio(p);
    const double defaultValue = direction == 1 ? p - p * r : p + p * r;
    return {decimalText(p * 0.5, priceDigits, false), decimalText(p * 2, priceDigits, false), decimalText(defaultValue, priceDigits, false)};
}

double cashDeposit(const BVTradeInfoModel& info, const QString& lots, const QString& orderPrice) {
    const double rate = strictDouble(info.rate).value_or(1);
    const double unitNum = strictDouble(info.unitNum).value_or(1);
    return rate * unitNum * parsedOr(lots, 0) * parsedOr(orderPrice, 0);
}

QString payDeposit(double cash, const QString& multi) { return twoDecimalText(cash / parsedOr(multi, 1)); }

QString totalAmount(double cash, const QString& multi, const QString& charge, const QString& infoCoupon) {
    return twoDecimalText(cash / parsedOr(multi, 1) + parsedOr(charge, 0) - parsedOr(infoCoupon, 0));
}

QString couponValue(const std::optional<BVDepositCouponsItemModel>& coupon) {
    return coupon ? coupon->money : QStringLiteral("0.00");
}

QString couponId(const std::optional<BVDepositCouponsItemModel>& coupon) { return coupon ? coupon->id : QString(); }

bool couponEnable(const std::optional<BVDepositCouponsItemModel>& coupon, const QString& lots) {
    return !coupon || parsedOr(coupon->tradeNums, 0) <= parsedOr(lots, 0);
}

QString infoCouponValue(const std::optional<BVDepositCouponsItemModel>& coupon, const QString& lots) {
    return couponEnable(coupon, lots) ? couponValue(coupon) : QStringLiteral("0.00");
}

QString outputLotSize(const BVDepositCouponsItemModel& coupon, const QString& lots) {
    return parsedOr(coupon.tradeNums, 0) < parsedOr(lots, 0) ? lots : coupon.tradeNums;
}

QString defaultTakeProfitPrice(const QString& orderPrice, int direction, int priceDigits) {
    return decimalText(offsetPrice(orderPrice, direction == 1 ? 0.005 : -0.005), priceDigits, false);
}

QString defaultStopLossPrice(const QString& orderPrice, int direction, int priceDigits) {
    return decimalText(offsetPrice(orderPrice, direction == 1 ? -0.005 : 0.005), priceDigits, false);
}

std::optional<PriceCheckFailure> takeProfitCheck(bool on, int direction, const QString& takeProfit, const QString& orderPrice,
                                                 const QString& unitPrice) {
    if (!on) return std::nullopt;
    // An empty or unreadable price counts as 0: a buy then fails, a sell passes.
    const double t = parsedOr(takeProfit, 0);
    const double c = parsedOr(orderPrice, 0);
    const double u = parsedOr(unitPrice, 0);
    if (direction == 1) {
        if (t < c) return PriceCheckFailure{QStringLiteral("最小止盈价为"), c + u};
    } else if (t > c) {
        return PriceCheckFailure{QStringLiteral("最大止盈价为"), c - u};
    }
    return std::nullopt;
}

std::optional<PriceCheckFailure> stopLossCheck(bool on, int direction, const QString& stopLoss, const QString& orderPrice,
                                               const QString& unitPrice) {
    if (!on) return std::nullopt;
    // An empty or unreadable price counts as 0: a buy above 0 then passes, a sell fails.
    const double s = parsedOr(stopLoss, 0);
    const double c = parsedOr(orderPrice, 0);
    const double u = parsedOr(unitPrice, 0);
    if (direction == 1) {
        if (c <= s) return PriceCheckFailure{QStringLiteral("最大止损价为"), c - u};
    } else if (s <= c) {
        return PriceCheckFailure{QStringLiteral("最小止损价为"), c + u};
    }
    return std::nullopt;
}

QString priceCheckMessage(const PriceCheckFailure& failure, int priceDigits) {
    return localizedFormat(failure.message, decimalText(failure.value, priceDigits, true));
}

bool fundsCheck(const QString& total, double usableBalance) {
    const std::optional<double> t = parsedDouble(total);
    return !(t && usableBalance < *t);
}

MarginLevelCheck marginLevelCheck(bool reminderOn, const QString& total, double equity, double margin,
                                  const BVTradeMarginLevelModel& levels) {
    if (!reminderOn) return {};
    const double m = parsedOr(total, 0);
    // Without margin after the order there is no level to warn of.
    if (m + margin <= 0) return {};
    const double level = (equity - m) / (m + margin) * 100;
    const std::optional<double> threshold = parsedDouble(levels.tipsRate);
    const bool warn = threshold ? level < *threshold : level < 0;
    if (!warn) return {};
    return {true, decimalText(level, 2, true) + QLatin1Char('%'), levels.marginLevel + QLatin1Char('%')};
}

} // namespace TradeOrderRules
