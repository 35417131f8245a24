#include "foundation/screens/BVPositionsScreenNames.h"
#include "shell/routing/BVPositionModuleEntry.h"


const std::vector<BVRouteEntry>& BVPositionModuleEntry::routes() {
    using P = BVRoutePresentation;
    using A = BVRouteAccess;
    namespace screen = BVScreenName;
    static const std::vector<BVRouteEntry> table{
        {"bv://position/order/detail", screen::positionDetail, {{"ordersn", "a"}}, P::pushHidingBottomBar, {}, A::signedIn},
        {"bv://pending/order/detail", screen::pendingOrderDetail, {{"ordersn", "a"}}, P::pushHidingBottomBar, {}, A::signedIn},
        {"bv://position/history/detail", screen::positionHistoryDetail, {{"ordersn", "a"}}, P::pushHidingBottomBar, {}, A::signedIn},
    };
    return table;
}

void BVPositionModuleEntry::registerRoutes() { registerRouteTable(routes()); }
