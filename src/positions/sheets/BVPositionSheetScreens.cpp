/*
 * Registers the margin-level sheet's controller under its screen name, so that routing can find it
 * by that name.
 */
#include "positions/sheets/BVPositionSheetScreens.h"

#include "foundation/routing/BVRouteScreens.h"
#include "foundation/screens/BVPositionsScreenNames.h"
#include "positions/sheets/BVMarginLevelViewController.h"

namespace BVPositionSheetScreens {

void registerScreens() {
    BVRouteScreens::add<BVMarginLevelViewController>(BVScreenName::marginLevel);
}

} // namespace BVPositionSheetScreens
