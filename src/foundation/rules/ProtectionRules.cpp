#include "foundation/rules/ProtectionRules.h"

#include "foundation/formatting/NumberText.h"
#include "foundation/models/trade/BVTradeInfoModel.h"
#include "foundation/rules/TradeOrderRules.h"

namespace ProtectionRules {

namespace {

double readOrZero(const QString& text) { return parsedDouble(text).value_or(0); }
double directionSign(int direction) { return direction == 1 ? 1 : -1; }
// Units × lots × rate: what one point of price is worth.
double pointValue(const QString& lots, const BVTradeInfoModel& info) {
    return readOrZero(info.unitNum) * readOrZero(lots) * readOrZero(info.rate);
}
// The reference moved to the latest price when `takeLatest` says so.
double protectionBase(const QString& reference, const std::optional<QString>& latest, bool wantHigher) {
    double base = readOrZero(reference);
    if (latest) {
        if (const auto l = parsedDouble(*latest)) {
            if (wantHigher ? *l >= base : *l < base) base = *l;
        }
    }
    return base;
}

// A price against the one bound of its side; unreadable prices or bounds are within range.
TakeProfitRangeStatus boundStatus(bool againstMinimum, const QString& price, const QString& minPrice, const QString& maxPrice) {
    const auto p = parsedDouble(price);
    const auto bound = parsedDouble(againstMinimum ? minPrice : maxPrice);
    if (!p || !bound) return TakeProfitRangeStatus::withinRange;
    if (againstMinimum) return *p < *bound ? TakeProfitRangeStatus::belowMin : TakeProfitRangeStatus::withinRange;
    return *p > *bound ? TakeProfitRangeStatus::aboveMax : TakeProfitRangeStatus::withinRange;
}

} // namespace

QString unitMoney(const BVTradeInfoModel& info, const QString& lots) {
    const auto strict = [](const QString& t) { return strictDouble(t).value_or(0); };
    return TradeOrderRules::decimalText(strict(info.unitPrice) * strict(info.unitNum) * strict(info.rate) * strict(lots), 2, true);
}

QString expectedValue(int direction, const QString& price, const QString& reference, const QString& lots,
                      const BVTradeInfoModel& info) {
    const double value = directionSign(direction) * (readOrZero(price) - readOrZero(reference)) * pointValue(lots, info);
    return TradeOrderRules::decimalText(value, 2, false);
}

QString expectedPrice(int direction, const QString& amount, const QString& reference, const QString& lots,
                      const BVTradeInfoModel& info) {
    const double divisor = pointValue(lots, info);
    if (divisor == 0) return QString();
    return TradeOrderRules::decimalText(readOrZero(reference) + directionSign(direction) * readOrZero(amount) / divisor, info.priceDigits,
                                        false);
}

Bounds stopLossBounds(int direction, const QString& reference, const std::optional<QString>& latest, const BVTradeInfoModel& info) {
    const double step = readOrZero(info.unitPrice);
    if (direction == 2) return {TradeOrderRules::decimalText(protectionBase(reference, latest, true) + step, info.priceDigits, false), {}};
    if (direction == 1) return {{}, TradeOrderRules::decimalText(protectionBase(reference, latest, false) - step, info.priceDigits, false)};
    return {};
}

Bounds takeProfitBounds(int direction, const QString& reference, const std::optional<QString>& latest, const BVTradeInfoModel& info) {
    const double step = readOrZero(info.unitPrice);
    if (direction == 1) return {TradeOrderRules::decimalText(protectionBase(reference, latest, true) + step, info.priceDigits, false), {}};
    if (direction == 2) return {{}, TradeOrderRules::decimalText(protectionBase(reference, latest, false) - step, info.priceDigits, false)};
    return {};
}

std::optional<QString> stopLossMaxAmount(int direction, const QString& minPrice, const QString& maxPrice, const QString& reference,
                                         const QString& lots, const BVTradeInfoModel& info) {
    const double c = readOrZero(reference);
    if (direction == 2) return TradeOrderRules::decimalText((c - readOrZero(minPrice)) * pointValue(lots, info), 2, false);
    if (direction == 1) return TradeOrderRules::decimalText((readOrZero(maxPrice) - c) * pointValue(lots, info), 2, false);
    return std::nullopt;
}

std::optional<QString> takeProfitMinAmount(int direction, const QString& minPrice, const QString& maxPrice, const QString& reference,
                                           const QString& lots, const BVTradeInfoModel& info) {
    const double c = readOrZero(reference);
    if (direction == 1) return TradeOrderRules::decimalText((readOrZero(minPrice) - c) * pointValue(lots, info), 2, false);
    if (direction == 2) return TradeOrderRules::decimalText((c - readOrZero(maxPrice)) * pointValue(lots, info), 2, false);
    return std::nullopt;
}

TakeProfitRangeStatus stopLossPriceStatus(int direction, const QString& price, const QString& minPrice, const QString& maxPrice) {
    if (price.isEmpty()) return direction == 1 ? TakeProfitRangeStatus::aboveMax : TakeProfitRangeStatus::belowMin;
    return boundStatus(direction == 2, price, minPrice, maxPrice);
}

TakeProfitRangeStatus stopLossAmountStatus(const QString& amount, const QString& maxAmount) {
    using S = TakeProfitRangeStatus;
    if (amount.isEmpty() || amount == QLatin1String("-")) return S::aboveMax;
    const auto a = parsedDouble(amount);
    const auto m = parsedDouble(maxAmount);
    return a && m && *a > *m ? S::aboveMax : S::withinRange;
}

TakeProfitRangeStatus takeProfitPriceStatus(int direction, const QString& price, const QString& minPrice, const QString& maxPrice) {
    if (price.isEmpty()) return direction == 1 ? TakeProfitRangeStatus::belowMin : TakeProfitRangeStatus::aboveMax;
    return boundStatus(direction == 1, price, minPrice, maxPrice);
}

TakeProfitRangeStatus takeProfitAmountStatus(const QString& amount, const QString& minAmount) {
    using S = TakeProfitRangeStatus;
    if (amount.isEmpty()) return S::belowMin;
    const auto a = parsedDouble(amount);
    const auto m = parsedDouble(minAmount);
    return a && m && *a < *m ? S::belowMin : S::withinRange;
}

QString stopLossAmountOnSwitch(const QString& expected, const QString& maxAmount) {
    return readOrZero(expected) > readOrZero(maxAmount) ? maxAmount : expected;
}

QString stopLossPriceOnSwitch(int direction, const QString& minPrice, const QString& maxPrice, const QString& expected) {
    if (direction == 2) return readOrZero(minPrice) > readOrZero(expected) ? minPrice : expected;
    return readOrZero(maxPrice) < readOrZero(expected) ? maxPrice : expected;
}

QString takeProfitAmountOnSwitch(const QString& expected, const QString& minAmount) {
    return readOrZero(minAmount) > readOrZero(expected) ? minAmount : expected;
}

QString takeProfitPriceOnSwitch(int direction, const QString& minPrice, const QString& maxPrice, const QString& expected) {
    if (direction == 1) return readOrZero(minPrice) > readOrZero(expected) ? minPrice : expected;
    return readOrZero(maxPrice) < readOrZero(expected) ? maxPrice : expected;
}

} // namespace ProtectionRules
