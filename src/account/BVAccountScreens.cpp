/*
 * Ties the account screens to the names they are opened by, and gives two of their view models the
 * app's own services. registerScreens passes through the registration of each account area and
 * then adds the screens that belong to none of them. The view models' constructors without
 * arguments delegate to ones that take every dependency as a parameter, so the shared stores and
 * services are named here and not in the view models' logic.
 */
#include "account/BVAccountScreens.h"

#include "account/checkout/BVMainDepositViewController.h"
#include "account/deposit/BVDepositViewController.h"
#include "account/funds/BVFundsScreens.h"
#include "account/invite/BVInviteScreens.h"
#include "account/kyc/BVKycScreens.h"
#include "account/login/BVLoginScreens.h"
#include "account/me/BVAccountViewController.h"
#include "account/panels/BVAccountInfoViewController.h"
#include "account/panels/BVAccountInfoViewModel.h"
#include "account/panels/BVAdjustingAssetsViewController.h"
#include "account/panels/BVDemoExpiredViewController.h"
#include "account/panels/BVAvatarChangeViewController.h"
#include "account/panels/BVPersonalDataViewController.h"
#include "account/panels/BVPersonalDataViewModel.h"
#include "account/panels/BVTradeBalanceInfoView.h"
#include "foundation/screens/BVAccountScreenNames.h"
#include "foundation/screens/BVSharedScreenNames.h"
#include "shared/panels/BVTradeBalanceSelectView.h"
#include "account/rebates/BVRebateScreens.h"
#include "account/records/BVRecordScreens.h"
#include "account/security/BVSecurityScreens.h"
#include "account/settings/BVSettingsScreens.h"
#include "account/support/BVSupportScreens.h"
#include "account/transactions/BVTransactionScreens.h"
#include "account/withdraw/BVWithdrawScreens.h"
#include "base/alert/BVToastService.h"
#include "base/navbar/BVTradeBaseNavBar.h"
#include "foundation/routing/BVRouteScreens.h"
#include "foundation/stores/BVSessionStore.h"
#include "network/BVApiManager.h"
#include "network/BVRequestService.h"
#include "rx/MainScheduler.h"
#include "rx/Rx.h"
#include "socket/BVSignOut.h"

// The view models of the screens registered here as the app makes them: the one place here that
// reaches the stores.

// The device's end of a sign-out is the app's one routine.
BVAccountInfoViewModel::BVAccountInfoViewModel()
    : BVAccountInfoViewModel(BVRequestService::app(), BVSessionStore::shared().userModel(), [] { BVSignOut::signOut(); }) {}

// The upload is handed over as a function, so BVApiManager is reached only when an image is
// actually uploaded. The user model is the session's shared one, the same that the account
// information screen gets.
BVPersonalDataViewModel::BVPersonalDataViewModel()
    : BVPersonalDataViewModel(BVRequestService::app(), [](const QImage& image) { return BVApiManager::shared().uploadImage(image).asObservable(); },
                              BVSessionStore::shared().userModel(), BVToastService::app(), rx::MainScheduler::instance()) {}

namespace BVAccountScreens {

// A screen of an area with its own registerScreens belongs there; a new area has to be called from
// here, or this function leaves its names unregistered.
void registerScreens() {
    BVSupportScreens::registerScreens();
    BVLoginScreens::registerScreens();
    BVRouteScreens::add<BVTradeBalanceSelectView>(BVScreenName::tradeBalanceSelect);
    // Not a named screen: the navigation bar gets a function that makes a new balance view on each
    // call, and nothing here keeps the pointer.
    BVTradeBaseNavBar::setBalanceInfoViewFactory([] { return new BVTradeBalanceInfoView; });
    BVRouteScreens::add<BVDepositViewController>(BVScreenName::deposit);
    BVRouteScreens::add<BVMainDepositViewController>(BVScreenName::depositWebPage);
    BVSettingsScreens::registerScreens();
    BVFundsScreens::registerScreens();
    BVKycScreens::registerScreens();
    BVWithdrawScreens::registerScreens();
    BVRecordScreens::registerScreens();
    BVTransactionScreens::registerScreens();
    BVSecurityScreens::registerScreens();
    BVInviteScreens::registerScreens();
    BVRebateScreens::registerScreens();
    BVRouteScreens::add<BVAccountViewController>(BVScreenName::meTab);
    BVRouteScreens::add<BVAdjustingAssetsViewController>(BVScreenName::adjustingAssets);
    BVRouteScreens::add<BVDemoExpiredViewController>(BVScreenName::demoExpiry);
    BVRouteScreens::add<BVAccountInfoViewController>(BVScreenName::accountInformation);
    BVRouteScreens::add<BVPersonalDataViewController>(BVScreenName::personalData);
    // This controller needs an argument, so it is added with a function that builds it instead of
    // by type alone. The session's user model is looked up when that function runs, not at
    // registration, and is passed as an observable, so the controller can follow changes to the
    // user.
    BVRouteScreens::add(BVScreenName::avatarChange, [] { return new BVAvatarChangeViewController(BVSessionStore::shared().userModel().asObservable()); });
}

} // namespace BVAccountScreens
