/*
 * Registers the pending-order list and the order detail with the route table, each view controller
 * class under its own screen name, when registerScreens() is called.
 */
#include "positions/pending/BVPendingOrderScreens.h"

#include "foundation/routing/BVRouteScreens.h"
#include "foundation/screens/BVPositionsScreenNames.h"
#include "positions/pending/BVEntrustOrderDetailViewController.h"
#include "positions/pending/BVEntrustOrderViewController.h"

namespace BVPendingOrderScreens {

void registerScreens() {
    BVRouteScreens::add<BVEntrustOrderViewController>(BVScreenName::pendingOrders);
    BVRouteScreens::add<BVEntrustOrderDetailViewController>(BVScreenName::pendingOrderDetail);
}

} // namespace BVPendingOrderScreens
