#include "shell/routing/BVPositionRoutes.h"

#include "foundation/BVScreenName.h"

const std::vector<BVRouteEntry>& BVPositionRoutes::routes() {
    using P = BVRoutePresentation;
    namespace screen = BVScreenName;
    static const std::vector<BVRouteEntry> table{
        {"bv://position/order/detail", screen::positionDetail, {{"ordersn", "a"}}, P::pushHidingBottomBar},
        {"bv://pending/order/detail", screen::pendingOrderDetail, {{"ordersn", "a"}}, P::pushHidingBottomBar},
        {"bv://position/history/detail", screen::positionHistoryDetail, {{"ordersn", "a"}}, P::pushHidingBottomBar},
    };
    return table;
}

void BVPositionRoutes::registerRoutes() { registerRouteTable(routes()); }
