/*
 * Gives two view models their default constructors and ties three screen names to their
 * controllers. Both constructors delegate to the one that takes the services, then add the session
 * store's user.
 */
#include "account/invite/BVInviteScreens.h"

#include "account/invite/BVCommissionTransferService.h"
#include "account/invite/BVInviteRewardsShareViewControllerV2.h"
#include "account/invite/BVInviteRewardsViewController.h"
#include "account/invite/BVInviteRewardsViewModel.h"
#include "account/invite/BVMembersListViewController.h"
#include "account/invite/BVMembersListViewModel.h"
#include "foundation/routing/BVRouteScreens.h"
#include "foundation/screens/BVAccountScreenNames.h"
#include "foundation/stores/BVSessionStore.h"
#include "network/BVRequestService.h"
#include "rx/Rx.h"

// The view models of this folder's screens as the app makes them: the one place here that reaches
// the stores.

BVInviteRewardsViewModel::BVInviteRewardsViewModel() : BVInviteRewardsViewModel(BVRequestService::app(), BVCommissionTransferService::make()) {
    // The stream is handed over, not the user of the moment, so a change the store emits later
    // still arrives.
    setUser(BVSessionStore::shared().userModel().asObservable());
}

// The user has to be set during construction, because the members screen passes user() to its
// balance view as soon as it loads.
BVMembersListViewModel::BVMembersListViewModel() : BVMembersListViewModel(BVRequestService::app(), BVCommissionTransferService::make()) {
    setUser(BVSessionStore::shared().userModel().asObservable());
}

namespace BVInviteScreens {

void registerScreens() {
    BVRouteScreens::add<BVInviteRewardsViewController>(BVScreenName::inviteRewards);
    BVRouteScreens::add<BVInviteRewardsShareViewControllerV2>(BVScreenName::invitePoster);
    BVRouteScreens::add<BVMembersListViewController>(BVScreenName::inviteMembers);
}

} // namespace BVInviteScreens
