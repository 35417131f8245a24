#include "positions/BVPositionsScreens.h"

#include "foundation/BVRouteScreens.h"
#include "positions/sheets/BVMarginLevelViewController.h"
#include "positions/tab/BVPositionsViewController.h"

namespace BVPositionsScreens {

void registerScreens() {
    BVRouteScreens::registerScreen(QStringLiteral("BVPositionsViewController"), [] { return new BVPositionsViewController; });
    BVRouteScreens::registerScreen(QStringLiteral("BVMarginLevelViewController"), [] { return new BVMarginLevelViewController; });
}

} // namespace BVPositionsScreens
