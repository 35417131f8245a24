#include "shell/routing/BVPositionRoutes.h"

const std::vector<BVRouteEntry>& BVPositionRoutes::routes() {
    using P = BVRoutePresentation;
    static const std::vector<BVRouteEntry> table{
        {"bv://position/order/detail", "BVPositionDetailViewController", {{"ordersn", "a"}}, P::pushHidingBottomBar},
        {"bv://pending/order/detail", "BVEntrustOrderDetailViewController", {{"ordersn", "a"}}, P::pushHidingBottomBar},
        {"bv://position/history/detail", "BVPSHistoryDetailViewController", {{"ordersn", "a"}}, P::pushHidingBottomBar},
    };
    return table;
}

void BVPositionRoutes::registerRoutes() { registerRouteTable(routes()); }
