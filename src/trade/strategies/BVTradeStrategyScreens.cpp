#include "foundation/BVRouteScreens.h"
#include "trade/strategies/BVAIStrategyDetailViewController.h"
#include "trade/strategies/BVAIStrategyOverDetailViewController.h"
#include "trade/strategies/BVAIStrategyViewController.h"
#include "trade/strategies/BVStrategyView.h"

namespace BVTradeStrategyScreens {

void registerScreens() {
    BVStrategySection::install();
    BVRouteScreens::registerScreen(QStringLiteral("BVAIStrategyViewController"), [] { return new BVAIStrategyViewController; });
    BVRouteScreens::registerScreen(QStringLiteral("BVAIStrategyDetailViewController"), [] { return new BVAIStrategyDetailViewController; });
    BVRouteScreens::registerScreen(QStringLiteral("BVAIStrategyOverDetailViewController"), [] { return new BVAIStrategyOverDetailViewController; });
}

} // namespace BVTradeStrategyScreens
