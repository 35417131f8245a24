/*
 * Registers the position detail view controller under its screen name, so that the router can
 * build it from that name.
 */
#include "positions/detail/BVPositionDetailScreens.h"

#include "foundation/routing/BVRouteScreens.h"
#include "foundation/screens/BVPositionsScreenNames.h"
#include "positions/detail/BVPositionDetailViewController.h"

namespace BVPositionDetailScreens {

void registerScreens() {
    BVRouteScreens::add<BVPositionDetailViewController>(BVScreenName::positionDetail);
}

} // namespace BVPositionDetailScreens
