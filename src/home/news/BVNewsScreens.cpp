/*
 * Ties the screen names of the news and flash-news pages to their controller classes in the route
 * table.
 */
#include "home/news/BVNewsScreens.h"

#include "foundation/screens/BVHomeScreenNames.h"
#include "home/news/BVHomeBreakingShareViewController.h"
#include "foundation/routing/BVRouteScreens.h"
#include "home/news/BVHomeBreakingViewController.h"
#include "home/news/BVHomeNewsDetailsViewController.h"
#include "home/news/BVHomeNewsViewController.h"

namespace BVNewsScreens {

// The class is a template argument, so a further screen needs its header included above as well as
// a line here.
void registerScreens() {
    BVRouteScreens::add<BVHomeNewsDetailsViewController>(BVScreenName::newsDetail);
    BVRouteScreens::add<BVHomeNewsViewController>(BVScreenName::homeNewsList);
    BVRouteScreens::add<BVHomeBreakingViewController>(BVScreenName::homeBreakingList);
    BVRouteScreens::add<BVHomeBreakingShareViewController>(BVScreenName::homeBreakingShare);
}

} // namespace BVNewsScreens
