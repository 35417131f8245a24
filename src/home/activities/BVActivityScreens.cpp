#include "home/activities/BVActivityScreens.h"

#include "foundation/routing/BVRouteScreens.h"
#include "foundation/models/account/BVUserModel.h"
#include "foundation/screens/BVHomeScreenNames.h"
#include "foundation/stores/BVSessionStore.h"
#include "home/activities/BVActivityDetailModeViewController.h"
#include "home/activities/BVActivityDetailViewController.h"
#include "home/activities/BVActivityListViewController.h"
#include "home/activities/BVActivityWebViewController.h"
#include "rx/BehaviorRelay.h"

namespace BVActivityScreens {

void registerScreens() {
    // The screens follow the app's signed-in user.
    const auto user = [] { return BVSessionStore::shared().userModel().asObservable(); };
    BVRouteScreens::add<BVActivityListViewController>(BVScreenName::activityList);
    BVRouteScreens::add(BVScreenName::activityDetail, [user] { return new BVActivityDetailViewController(user()); });
    BVRouteScreens::add(BVScreenName::activityWebPage, [user] { return new BVActivityWebViewController(user()); });
    BVRouteScreens::add(BVScreenName::activityDetailSheet, [user] { return new BVActivityDetailModeViewController(user()); });
}

} // namespace BVActivityScreens
