/*
 * Binds the names positionHistory and positionHistoryDetail to their two view controllers in
 * BVRouteScreens; the binding happens when registerScreens() is called, not when the program
 * loads.
 */
#include "positions/history/BVPositionHistoryScreens.h"

#include "foundation/routing/BVRouteScreens.h"
#include "foundation/screens/BVPositionsScreenNames.h"
#include "positions/history/BVPSHistoryDetailViewController.h"
#include "positions/history/BVPSHistoryViewController.h"

namespace BVPositionHistoryScreens {

void registerScreens() {
    BVRouteScreens::add<BVPSHistoryViewController>(BVScreenName::positionHistory);
    BVRouteScreens::add<BVPSHistoryDetailViewController>(BVScreenName::positionHistoryDetail);
}

} // namespace BVPositionHistoryScreens
