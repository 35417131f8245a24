/*
 * Registers the positions tab's view controller under its screen name; registerScreens has to run
 * before that name is used.
 */
#include "positions/tab/BVPositionsTabScreens.h"

#include "foundation/routing/BVRouteScreens.h"
#include "foundation/screens/BVPositionsScreenNames.h"
#include "positions/tab/BVPositionsViewController.h"

namespace BVPositionsTabScreens {

void registerScreens() {
    BVRouteScreens::add<BVPositionsViewController>(BVScreenName::positionsTab);
}

} // namespace BVPositionsTabScreens
