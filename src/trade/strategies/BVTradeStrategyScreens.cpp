#include "foundation/BVRouteScreens.h"
#include "trade/strategies/BVAIStrategyViewController.h"

namespace BVTradeStrategyScreens {

void registerScreens() {
    BVRouteScreens::registerScreen(QStringLiteral("BVAIStrategyViewController"), [] { return new BVAIStrategyViewController; });
}

} // namespace BVTradeStrategyScreens
