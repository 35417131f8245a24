#include "foundation/BVScreenName.h"
#include "foundation/routing/BVRouteScreens.h"
#include "trade/strategies/BVAIStrategyDetailViewController.h"
#include "trade/strategies/BVAIStrategyIntroduceViewController.h"
#include "trade/strategies/BVAIStrategyOverDetailViewController.h"
#include "trade/strategies/BVAIStrategyViewController.h"
#include "trade/strategies/BVStrategyDetailViewController.h"
#include "trade/strategies/BVStrategyReportViewController.h"
#include "trade/strategies/BVStrategyView.h"
#include "trade/strategies/BVTradeStrategyScreens.h"

namespace BVTradeStrategyScreens {

void registerScreens() {
    BVStrategySection::install();
    BVRouteScreens::registerScreen(BVScreenName::aiStrategy, [] { return new BVAIStrategyViewController; });
    BVRouteScreens::registerScreen(BVScreenName::aiStrategyDetail, [] { return new BVAIStrategyDetailViewController; });
    BVRouteScreens::registerScreen(BVScreenName::aiStrategyIntroduce, [] { return new BVAIStrategyIntroduceViewController; });
    BVRouteScreens::registerScreen(BVScreenName::aiStrategyOverDetail, [] { return new BVAIStrategyOverDetailViewController; });
    BVRouteScreens::registerScreen(BVScreenName::strategyDetail, [] { return new BVStrategyDetailViewController; });
    BVRouteScreens::registerScreen(BVScreenName::strategyReport, [] { return new BVStrategyReportViewController; });
}

} // namespace BVTradeStrategyScreens
