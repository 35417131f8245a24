/*
 * Works out the prices, margins, expected results and button title of an order that follows a
 * strategy. The functions keep no state: pricing settles the order price as text, and the margin,
 * result and title functions take such a text as an argument. Numbers that can't be read fall back
 * to 0 or 1 instead of failing.
 */
#include "trade/strategies/order/BVAIStrategyOrderRules.h"

#include "foundation/formatting/NumberText.h"
#include "foundation/models/trade/BVTradeInfoModel.h"
#include "sys/Localization.h"
#include "trade/strategies/ai/BVAIStrategyDisplay.h"
#include "trade/strategies/ai/BVAIStrategyModel.h"

namespace BVAIStrategyOrderRules {

namespace {
double readOr(const QString& text, double fallback) { return parsedDouble(text).value_or(fallback); }
double plainOr(const QString& text, double fallback) { return strictDouble(text).value_or(fallback); }
} // namespace

Pricing pricing(const BVAIStrategyModel& strategy, bool pended, const std::optional<TradeOrderRules::SidePrices>& live,
                const TradeOrderRules::SidePrices& data) {
    Pricing p;
    const bool buy = strategy.isBuy();
    if (pended) {
        p.reference = plainOr(strategy.entryPrice, 0);
        // An unreadable entry price leaves the order price empty, while the reference falls back
        // to 0.
        p.orderPrice = strictDouble(strategy.entryPrice) ? TradeOrderRules::decimalText(p.reference, strategy.priceDigits, false) : QString();
    } else {
        p.reference = TradeOrderRules::sidePrice(buy ? 1 : 2, live, data);
        p.orderPrice = TradeOrderRules::decimalText(p.reference, strategy.priceDigits, false);
    }
    p.orderPrice = canonicalDecimalString(p.orderPrice);
    const double tp = readOr(strategy.takeProfit, 0), sl = readOr(strategy.stopLoss, 0);
    // With a reference of 100, a buy accepts a take-profit of 110 and a stop-loss of 95; a sell
    // accepts them the other way round.
    p.takeProfitValid = buy ? tp > p.reference : tp < p.reference;
    p.stopLossValid = buy ? sl < p.reference : sl > p.reference;
    return p;
}

double cashDeposit(const BVTradeInfoModel& info, const QString& lots, const QString& orderPrice) {
    return plainOr(info.rate, 1) * plainOr(info.unitNum, 1) * readOr(lots, 0) * readOr(orderPrice, 0);
}

QString payDeposit(double cash, const QString& multi) {
    const double m = readOr(multi, 1);
    // A multiple of 0 counts as 1, which avoids a division by zero; 1000 at a multiple of 20 gives
    // 50.
    return TradeOrderRules::twoDecimalText(cash / (m == 0 ? 1 : m));
}

double expectedValue(const BVAIStrategyModel& strategy, const BVTradeInfoModel& info, const QString& lots, const QString& orderPrice,
                     const QString& level) {
    const double d = strategy.isBuy() ? 1 : -1;
    // A sell at 20 with a level of 18, 0.5 lots, unit 100 and rate 1 gives 0.5 × 100 × 2 = 100.
    return plainOr(info.rate, 1) * readOr(lots, 0) * (plainOr(info.unitNum, 1) * (d * (readOr(level, 0) - readOr(orderPrice, 0))));
}

QString buttonTitle(const BVAIStrategyModel& strategy, bool pended, const QString& orderPrice) {
    const QString side = BVAIStrategyDisplay::sideWord(strategy.trend);
    if (pended)
        return sys::localized(QStringLiteral("挂单")) + QLatin1Char(' ') + side + QStringLiteral(" @ ") +
               formattedDecimal(strategy.entryPrice, strategy.priceDigits, true);
    return sys::localized(QStringLiteral("市价单")) + QLatin1Char(' ') + side + QStringLiteral(" @ ") + orderPrice;
}

} // namespace BVAIStrategyOrderRules
