/*
 * Registers two view controller types with the route table, each under its screen name, so a route
 * can be tied to its type by name.
 */
#include "home/home/BVHomePageScreens.h"

#include "foundation/routing/BVRouteScreens.h"
#include "foundation/screens/BVHomeScreenNames.h"
#include "home/home/BVHomeViewController.h"
#include "home/home/BVStatementUpdateViewController.h"

namespace BVHomePageScreens {

void registerScreens() {
    BVRouteScreens::add<BVHomeViewController>(BVScreenName::homeTab);
    BVRouteScreens::add<BVStatementUpdateViewController>(BVScreenName::statementUpdate);
}

} // namespace BVHomePageScreens
