/*
 * Binds the name tradeNumbers to the instrument's positions sheet in BVRouteScreens when
 * registerScreens() is called.
 */
#include "positions/instrument/BVTradeNumbersScreens.h"

#include "foundation/routing/BVRouteScreens.h"
#include "foundation/screens/BVPositionsScreenNames.h"
#include "positions/instrument/BVTradeNumbersViewController.h"

namespace BVTradeNumbersScreens {

void registerScreens() {
    BVRouteScreens::add<BVTradeNumbersViewController>(BVScreenName::tradeNumbers);
}

} // namespace BVTradeNumbersScreens
