#include "account/rebates/BVRebateScreens.h"

#include "account/invite/BVCommissionTransferService.h"
#include "account/rebates/BVCommissionDetailViewController.h"
#include "account/rebates/BVEarningsExplainViewController.h"
#include "account/rebates/BVEarningsDetailViewController.h"
#include "account/rebates/BVEarningsMainViewController.h"
#include "foundation/routing/BVRouteScreens.h"
#include "foundation/screens/BVAccountScreenNames.h"
#include "foundation/stores/BVSessionStore.h"
#include "rx/Rx.h"

// The rebates page's view model as the app makes it: the one place here that reaches the stores.
BVEarningsMainViewModel::BVEarningsMainViewModel() : BVEarningsMainViewModel(BVCommissionTransferService::make()) {
    setUser(BVSessionStore::shared().userModel().asObservable());
}

namespace BVRebateScreens {

void registerScreens() {
    BVRouteScreens::add<BVEarningsMainViewController>(BVScreenName::earningsMain);
    BVRouteScreens::add<BVCommissionDetailViewController>(BVScreenName::commissionDetail);
    BVRouteScreens::add<BVEarningsDetailViewController>(BVScreenName::earningsDetail);
    BVRouteScreens::add<BVEarningsExplainViewController>(BVScreenName::earningsExplain);
}

} // namespace BVRebateScreens
