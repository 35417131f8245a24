#include "account/rebates/BVRebateScreens.h"

#include "account/invite/BVCommissionTransferService.h"
#include "account/rebates/BVCommissionDetailViewController.h"
#include "account/rebates/BVCommissionFormulaViewController.h"
#include "account/rebates/BVEarningsDetailViewController.h"
#include "account/rebates/BVEarningsMainViewController.h"
#include "foundation/BVScreenName.h"
#include "foundation/records/BVUserModel.h"
#include "foundation/routing/BVRouteScreens.h"
#include "foundation/stores/BVSessionStore.h"
#include "rx/Rx.h"

// The rebates page's view model as the app makes it: the one place here that reaches the stores.
BVEarningsMainViewModel::BVEarningsMainViewModel() : BVEarningsMainViewModel(BVCommissionTransferService::make()) {
    setUser(BVSessionStore::shared().userModel().asObservable());
}

namespace BVRebateScreens {

void registerScreens() {
    BVRouteScreens::registerScreen(BVScreenName::earningsMain, [] { return new BVEarningsMainViewController; });
    BVRouteScreens::registerScreen(BVScreenName::commissionDetail, [] { return new BVCommissionDetailViewController; });
    BVRouteScreens::registerScreen(BVScreenName::earningsDetail, [] { return new BVEarningsDetailViewController; });
    BVRouteScreens::registerScreen(BVScreenName::commissionFormula, [] { return new BVCommissionFormulaViewController; });
}

} // namespace BVRebateScreens
