#pragma once

#include "foundation/rules/TradeOrderRules.h"

#include <QString>
#include <optional>

struct BVAIStrategyModel;
struct BVTradeInfoModel;

// The arithmetic of an order that follows a running strategy, each a pure function: the price the
// order goes at, which of the strategy's levels still lie on the right side of it, the margins and
// the expected results at the two levels, and the order button's title.
namespace BVAIStrategyOrderRules {

struct Pricing {
    QString orderPrice;          // canonical: no grouping, "." as decimal point; "" when unreadable
    double reference = 0;        // the price the levels are compared with
    bool takeProfitValid = true;
    bool stopLossValid = true;
    friend bool operator==(const Pricing&, const Pricing&) = default;
};
// Pending: at the strategy's entry price; market: the ask of a buy, the bid of a sell, the live
// quote before the price data. A level equal to the reference is invalid.
Pricing pricing(const BVAIStrategyModel& strategy, bool pended, const std::optional<TradeOrderRules::SidePrices>& live,
                const TradeOrderRules::SidePrices& data);

// rate × unit × lots × price (rate and unit 1 when unreadable, lots and price 0).
double cashDeposit(const BVTradeInfoModel& info, const QString& lots, const QString& orderPrice);
// cash ÷ multiple (1 when unreadable) with two decimals, canonical.
QString payDeposit(double cash, const QString& multi);
// rate × lots × unit × (±(level − price)), + for a buy.
double expectedValue(const BVAIStrategyModel& strategy, const BVTradeInfoModel& info, const QString& lots, const QString& orderPrice,
                     const QString& level);

// "挂单 <side> @ <entry, grouped>" or "市价单 <side> @ <order price>", localised.
QString buttonTitle(const BVAIStrategyModel& strategy, bool pended, const QString& orderPrice);

} // namespace BVAIStrategyOrderRules
