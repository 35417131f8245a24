#include "foundation/BVRouteScreens.h"
#include "trade/strategies/BVAIStrategyOverDetailViewController.h"
#include "trade/strategies/BVAIStrategyViewController.h"

namespace BVTradeStrategyScreens {

void registerScreens() {
    BVRouteScreens::registerScreen(QStringLiteral("BVAIStrategyViewController"), [] { return new BVAIStrategyViewController; });
    BVRouteScreens::registerScreen(QStringLiteral("BVAIStrategyOverDetailViewController"), [] { return new BVAIStrategyOverDetailViewController; });
}

} // namespace BVTradeStrategyScreens
