#include "account/withdraw/BVWithdrawScreens.h"

#include "account/withdraw/BVWithdrawalFormViewModel.h"
#include "account/withdraw/BVWithdrawFundsViewController.h"
#include "account/withdraw/BVWithdrawFundsViewModel.h"
#include "account/withdraw/BVWithdrawalEmailCodeViewController.h"
#include "account/withdraw/BVWithdrawalEmailCodeViewModel.h"
#include "account/withdraw/BVWithdrawalFormViewController.h"
#include "account/withdraw/BVWithdrawalManagerViewController.h"
#include "account/withdraw/BVWithdrawalManagerViewModel.h"
#include "base/alert/BVToastService.h"
#include "foundation/device/BVClock.h"
#include "foundation/records/BVBillInfo.h"
#include "foundation/records/BVUserModel.h"
#include "foundation/routing/BVRouteScreens.h"
#include "foundation/screens/BVAccountScreenNames.h"
#include "foundation/stores/BVFundsStore.h"
#include "foundation/stores/BVSessionStore.h"
#include "network/BVRequestService.h"
#include "rx/MainScheduler.h"
#include "rx/Rx.h"

// The app's services of this folder's view models: the one place here that reaches the stores.

BVWithdrawFundsViewModel::Services BVWithdrawFundsViewModel::Services::live() {
    Services s;
    s.requests = BVRequestService::app();
    s.toast = BVToastService::app();
    s.clock = BVClock::app();
    s.mainScheduler = rx::MainScheduler::instance();
    s.user = BVSessionStore::shared().userModel().asObservable();
    s.storeUser = [](const BVUserModel& user) { BVSessionStore::shared().userModel().accept(user); };
    s.bill = BVFundsStore::shared().userBillInfo().asObservable();
    s.storeBill = [](const BVBillInfo& bill) { BVFundsStore::shared().userBillInfo().accept(bill); };
    return s;
}

BVWithdrawalManagerViewModel::Services BVWithdrawalManagerViewModel::Services::live() {
    return {BVRequestService::app(), BVSessionStore::shared().userModel().asObservable()};
}

BVWithdrawalEmailCodeViewModel::Services BVWithdrawalEmailCodeViewModel::Services::live() {
    return {BVRequestService::app(), BVSessionStore::shared().userModel().asObservable()};
}

BVWithdrawalFormViewModel::Services BVWithdrawalFormViewModel::Services::live() {
    return {BVRequestService::app(), BVClock::app(), BVSessionStore::shared().userModel().asObservable()};
}

namespace BVWithdrawScreens {

void registerScreens() {
    BVRouteScreens::add<BVWithdrawFundsViewController>(BVScreenName::withdrawFunds);
    // Opened by name these start without a kind or an account: the methods screen has none and
    // shows its empty state, the code step is the one before adding, the form has no rows.
    BVRouteScreens::add<BVWithdrawalManagerViewController>(BVScreenName::withdrawalMethods);
    BVRouteScreens::add(BVScreenName::withdrawalEmailCode, [] {
        auto* step = new BVWithdrawalEmailCodeViewController;
        step->event = QStringLiteral("add_wallet");
        return step;
    });
    BVRouteScreens::add<BVWithdrawalFormViewController>(BVScreenName::withdrawalForm);
}

} // namespace BVWithdrawScreens
