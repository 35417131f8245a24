#include "home/news/BVNewsScreens.h"

#include "foundation/BVRouteScreens.h"
#include "foundation/BVScreenName.h"
#include "home/news/BVHomeNewsDetailsViewController.h"

namespace BVNewsScreens {

void registerScreens() {
    BVRouteScreens::registerScreen(BVScreenName::newsDetail, [] { return new BVHomeNewsDetailsViewController; });
}

} // namespace BVNewsScreens
