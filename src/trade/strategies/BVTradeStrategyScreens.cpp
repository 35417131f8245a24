#include "foundation/BVRouteScreens.h"
#include "trade/strategies/BVAIStrategyDetailViewController.h"
#include "trade/strategies/BVAIStrategyIntroduceViewController.h"
#include "trade/strategies/BVAIStrategyOverDetailViewController.h"
#include "trade/strategies/BVAIStrategyViewController.h"
#include "trade/strategies/BVStrategyDetailViewController.h"
#include "trade/strategies/BVStrategyReportViewController.h"
#include "trade/strategies/BVStrategyView.h"

namespace BVTradeStrategyScreens {

void registerScreens() {
    BVStrategySection::install();
    BVRouteScreens::registerScreen(QStringLiteral("BVAIStrategyViewController"), [] { return new BVAIStrategyViewController; });
    BVRouteScreens::registerScreen(QStringLiteral("BVAIStrategyDetailViewController"), [] { return new BVAIStrategyDetailViewController; });
    BVRouteScreens::registerScreen(QStringLiteral("BVAIStrategyIntroduceViewController"), [] { return new BVAIStrategyIntroduceViewController; });
    BVRouteScreens::registerScreen(QStringLiteral("BVAIStrategyOverDetailViewController"), [] { return new BVAIStrategyOverDetailViewController; });
    BVRouteScreens::registerScreen(QStringLiteral("BVStrategyDetailViewController"), [] { return new BVStrategyDetailViewController; });
    BVRouteScreens::registerScreen(QStringLiteral("BVStrategyReportViewController"), [] { return new BVStrategyReportViewController; });
}

} // namespace BVTradeStrategyScreens
