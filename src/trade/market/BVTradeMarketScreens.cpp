#include "trade/market/BVTradeMarketScreens.h"

#include "foundation/BVRouteScreens.h"
#include "trade/market/BVTradeViewController.h"

namespace BVTradeMarketScreens {

void registerScreens() {
    BVRouteScreens::registerScreen(QStringLiteral("BVTradeViewController"), [] { return new BVTradeViewController; });
}

} // namespace BVTradeMarketScreens
