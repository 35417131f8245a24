#include "trade/alerts/BVTradeAlertScreens.h"

#include "base/popup/BVAlertsNotPassedViewController.h"
#include "foundation/BVScreenName.h"
#include "foundation/routing/BVRouteScreens.h"
#include "trade/alerts/BVHubMarketAddViewController.h"
#include "trade/alerts/BVHubMarketViewController.h"
#include "trade/alerts/BVMarketWatchPopupViewController.h"
#include "trade/alerts/BVPriceAlertsViewController.h"

namespace BVTradeAlertScreens {

void registerScreens() {
    BVAlertsNotPassedViewController::registerScreen();
    BVRouteScreens::registerScreen(BVScreenName::priceAlerts, [] { return new BVPriceAlertsViewController; });
    BVRouteScreens::registerScreen(BVScreenName::hubMarket, [] { return new BVHubMarketViewController; });
    BVRouteScreens::registerScreen(BVScreenName::hubMarketAdd, [] { return new BVHubMarketAddViewController; });
    BVMarketWatchPopupViewController::installChartRoutes();
}

} // namespace BVTradeAlertScreens
