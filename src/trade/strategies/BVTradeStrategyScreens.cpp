#include "foundation/routing/BVRouteScreens.h"
#include "foundation/screens/BVTradeScreenNames.h"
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
    BVRouteScreens::add<BVAIStrategyViewController>(BVScreenName::aiStrategy);
    BVRouteScreens::add<BVAIStrategyDetailViewController>(BVScreenName::aiStrategyDetail);
    BVRouteScreens::add<BVAIStrategyIntroduceViewController>(BVScreenName::aiStrategyIntroduce);
    BVRouteScreens::add<BVAIStrategyOverDetailViewController>(BVScreenName::aiStrategyOverDetail);
    BVRouteScreens::add<BVStrategyDetailViewController>(BVScreenName::strategyDetail);
    BVRouteScreens::add<BVStrategyReportViewController>(BVScreenName::strategyReport);
}

} // namespace BVTradeStrategyScreens
