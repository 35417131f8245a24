/*
 * Registers the trade tab, the add screen and the edit screen under their screen names, so it has
 * to run before one of them is asked for by name.
 */
#include "trade/tab/BVTradeMarketScreens.h"

#include "foundation/routing/BVRouteScreens.h"
#include "foundation/screens/BVTradeScreenNames.h"
#include "trade/tab/BVTradeViewController.h"
#include "trade/watchlist/BVTradeAddViewController.h"
#include "trade/watchlist/BVTradeEditViewController.h"

namespace BVTradeMarketScreens {

void registerScreens() {
    BVRouteScreens::add<BVTradeViewController>(BVScreenName::tradeTab);
    BVRouteScreens::add<BVTradeAddViewController>(BVScreenName::tradeAdd);
    BVRouteScreens::add<BVTradeEditViewController>(BVScreenName::tradeEdit);
}

} // namespace BVTradeMarketScreens
