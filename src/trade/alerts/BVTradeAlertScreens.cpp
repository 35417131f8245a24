/*
 * Connects screen names to the view controllers that the routing opens for them, in one function
 * to be called at set-up.
 */
#include "trade/alerts/BVTradeAlertScreens.h"

#include "base/popup/BVAlertsNotPassedViewController.h"
#include "foundation/routing/BVRouteScreens.h"
#include "foundation/screens/BVBaseScreenNames.h"
#include "foundation/screens/BVTradeScreenNames.h"
#include "trade/alerts/lists/BVHubMarketAddViewController.h"
#include "trade/alerts/lists/BVHubMarketViewController.h"
#include "trade/alerts/BVMarketWatchPopupViewController.h"
#include "trade/alerts/page/BVPriceAlertsViewController.h"

namespace BVTradeAlertScreens {

void registerScreens() {
    BVRouteScreens::add<BVAlertsNotPassedViewController>(BVScreenName::identityNotVerified);
    BVRouteScreens::add<BVPriceAlertsViewController>(BVScreenName::priceAlerts);
    BVRouteScreens::add<BVHubMarketViewController>(BVScreenName::hubMarket);
    BVRouteScreens::add<BVHubMarketAddViewController>(BVScreenName::hubMarketAdd);
    // The popup installs its chart routes itself, so they enter through this call and not through
    // an add line with a screen name.
    BVMarketWatchPopupViewController::installChartRoutes();
}

} // namespace BVTradeAlertScreens
