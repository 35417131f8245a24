#include "trade/alerts/BVTradeAlertScreens.h"

#include "base/popup/BVAlertsNotPassedViewController.h"
#include "foundation/BVRouteScreens.h"
#include "trade/alerts/BVHubMarketAddScreens.h"
#include "trade/alerts/BVHubMarketViewController.h"
#include "trade/alerts/BVMarketWatchPopupViewViewController.h"
#include "trade/alerts/BVPriceAlertsViewController.h"

namespace BVTradeAlertScreens {

void registerScreens() {
    BVAlertsNotPassedViewController::registerScreen();
    BVRouteScreens::registerScreen(QStringLiteral("BVPriceAlertsViewController"), [] { return new BVPriceAlertsViewController; });
    BVRouteScreens::registerScreen(QStringLiteral("BVHubMarketViewController"), [] { return new BVHubMarketViewController; });
    BVRouteScreens::registerScreen(QStringLiteral("BVHubMarketAddViewController"), [] { return new BVHubMarketAddViewController; });
    BVMarketWatchPopupViewViewController::installChartRoutes();
}

} // namespace BVTradeAlertScreens
