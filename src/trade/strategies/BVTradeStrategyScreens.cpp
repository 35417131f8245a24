/*
 * Ties six strategy view controllers to their screen names and installs the strategy section, all
 * in one call made for its side effects.
 */
#include "foundation/routing/BVRouteScreens.h"
#include "foundation/screens/BVTradeScreenNames.h"
#include "trade/strategies/order/BVAIStrategyDetailViewController.h"
#include "trade/strategies/ai/BVAIStrategyIntroduceViewController.h"
#include "trade/strategies/ai/BVAIStrategyOverDetailViewController.h"
#include "trade/strategies/ai/BVAIStrategyViewController.h"
#include "trade/strategies/analyst/BVStrategyDetailViewController.h"
#include "trade/strategies/analyst/BVStrategyReportViewController.h"
#include "trade/strategies/BVStrategyView.h"
#include "trade/strategies/BVTradeStrategyScreens.h"

namespace BVTradeStrategyScreens {

void registerScreens() {
    BVStrategySection::install();
    // Another screen needs its header included above, a name in BVScreenName and a line here.
    // Nothing in the types links a name to its controller, so the pairing has to be kept right by
    // hand.
    BVRouteScreens::add<BVAIStrategyViewController>(BVScreenName::aiStrategy);
    BVRouteScreens::add<BVAIStrategyDetailViewController>(BVScreenName::aiStrategyDetail);
    BVRouteScreens::add<BVAIStrategyIntroduceViewController>(BVScreenName::aiStrategyIntroduce);
    BVRouteScreens::add<BVAIStrategyOverDetailViewController>(BVScreenName::aiStrategyOverDetail);
    BVRouteScreens::add<BVStrategyDetailViewController>(BVScreenName::strategyDetail);
    BVRouteScreens::add<BVStrategyReportViewController>(BVScreenName::strategyReport);
}

} // namespace BVTradeStrategyScreens
