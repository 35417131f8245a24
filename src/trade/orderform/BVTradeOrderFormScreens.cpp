#include "trade/orderform/BVTradeOrderFormScreens.h"

#include "foundation/routing/BVRouteScreens.h"
#include "foundation/screens/BVTradeScreenNames.h"
#include "trade/order/BVOrderPlacedHandler.h"
#include "trade/orderform/BVTradeConfigViewController.h"

namespace BVTradeOrderFormScreens {

void registerScreens() {
    BVRouteScreens::add<BVTradeConfigViewController>(BVScreenName::tradeConfig);
    BVOrderPlacedHandler::installUserStreamNotices();
}

} // namespace BVTradeOrderFormScreens
