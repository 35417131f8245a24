#include "account/security/BVSecurityScreens.h"

#include "account/bindings/BVBindContactViewController.h"
#include "account/bindings/BVBindEmailViewController.h"
#include "account/bindings/BVBindMobileViewController.h"
#include "account/bindings/BVBindSetNewPasswordViewController.h"
#include "account/bindings/BVBindEmailSetNewPasswordViewController.h"
#include "account/bindings/BVBindMobileSetNewPasswordViewController.h"
#include "account/bindings/BVChangeContactTipViewController.h"
#include "account/bindings/BVEmailVerifiedTipViewController.h"
#include "account/bindings/BVPhoneVerifiedTipViewController.h"
#include "account/bindings/BVChangePasswordViewController.h"
#include "account/bindings/BVContactVerifiedViewController.h"
#include "account/bindings/BVEmailVerifiedViewController.h"
#include "account/bindings/BVPhoneVerifiedViewController.h"
#include "account/bindings/BVVerifyPasswordBaseViewController.h"
#include "account/bindings/BVBindEmailVerifyPasswordViewController.h"
#include "account/bindings/BVBindMobileVerifyPasswordViewController.h"
#include "account/bindings/BVChangeVerifyPasswordViewController.h"
#include "account/security/BVAccountDeletionViewController.h"
#include "account/security/BVAccDeletionAffirmViewController.h"
#include "account/security/BVDeviceManagementViewController.h"
#include "account/security/BVDeviceDetailViewController.h"
#include "account/security/BVSecuritySafetyShowViewController.h"
#include "account/security/BVSecuritySettingsViewController.h"
#include "account/security/BVSecuritySettingsViewModel.h"
#include "account/security/BVTwoFactorViewController.h"
#include "account/security/BVTwoFactorEmailCodeViewController.h"
#include "account/security/BVTwoFactorNotTipViewController.h"
#include "account/security/BVTwoFactorOpenEmailTipViewController.h"
#include "account/security/BVTwoFactorOpenSmsTipViewController.h"
#include "account/security/BVTwoFactorOtherTipViewController.h"
#include "account/security/BVTwoFactorSMSCodeViewController.h"
#include "account/security/BVTwoFactorViewModel.h"
#include "foundation/routing/BVRouteScreens.h"
#include "foundation/screens/BVAccountScreenNames.h"
#include "foundation/stores/BVSessionStore.h"
#include "network/BVRequestService.h"
#include "rx/Rx.h"

#include <type_traits>

// The view models of this folder's screens as the app makes them: the one place here that reaches
// the stores.

BVSecuritySettingsViewModel::BVSecuritySettingsViewModel() : BVSecuritySettingsViewModel(BVSessionStore::shared().userModel()) {}

BVTwoFactorViewModel::BVTwoFactorViewModel() : BVTwoFactorViewModel(BVSessionStore::shared().userModel()) {}

namespace BVSecurityScreens {

// A screen that shows or changes the signed-in user, handed the store's user relay.
template <class Screen>
void addWithUser(QLatin1StringView name) {
    BVRouteScreens::add(name, [] {
        const auto& user = BVSessionStore::shared().userModel();
        if constexpr (std::is_constructible_v<Screen, decltype(user)>) return new Screen(user);
        else return new Screen(user.asObservable());
    });
}

void registerScreens() {
    namespace S = BVScreenName;
    BVRouteScreens::add<BVSecuritySettingsViewController>(S::securitySettings);
    BVRouteScreens::add<BVChangeVerifyPasswordViewController>(S::changeVerifyPassword);
    BVRouteScreens::add<BVBindMobileVerifyPasswordViewController>(S::bindMobileVerifyPassword);
    BVRouteScreens::add<BVBindEmailVerifyPasswordViewController>(S::bindEmailVerifyPassword);
    BVRouteScreens::add<BVChangePasswordViewController>(S::changePassword);
    BVRouteScreens::add<BVBindMobileViewController>(S::bindMobile);
    BVRouteScreens::add<BVBindEmailViewController>(S::bindEmail);
    BVRouteScreens::add<BVBindMobileSetNewPasswordViewController>(S::bindMobileSetPassword);
    BVRouteScreens::add<BVBindEmailSetNewPasswordViewController>(S::bindEmailSetPassword);
    addWithUser<BVPhoneVerifiedViewController>(S::phoneVerified);
    addWithUser<BVEmailVerifiedViewController>(S::emailVerified);
    BVRouteScreens::add<BVPhoneVerifiedTipViewController>(S::phoneChangeTip);
    BVRouteScreens::add<BVEmailVerifiedTipViewController>(S::emailChangeTip);
    addWithUser<BVAccountDeletionViewController>(S::accountDeletion);
    addWithUser<BVAccDeletionAffirmViewController>(S::accountDeletionConfirm);
    BVRouteScreens::add<BVDeviceManagementViewController>(S::deviceManagement);
    BVRouteScreens::add<BVDeviceDetailViewController>(S::deviceDetail);
    BVRouteScreens::add<BVTwoFactorViewController>(S::twoFactor);
    addWithUser<BVTwoFactorOpenSmsTipViewController>(S::twoFactorOpenSmsTip);
    addWithUser<BVTwoFactorOpenEmailTipViewController>(S::twoFactorOpenEmailTip);
    BVRouteScreens::add<BVTwoFactorNotTipViewController>(S::twoFactorNotVerifiedTip);
    BVRouteScreens::add<BVTwoFactorOtherTipViewController>(S::twoFactorOtherWayTip);
    addWithUser<BVTwoFactorSMSCodeViewController>(S::twoFactorSmsCode);
    addWithUser<BVTwoFactorEmailCodeViewController>(S::twoFactorEmailCode);
    BVRouteScreens::add<BVSecuritySafetyShowViewController>(S::secureModeExplanation);
}

} // namespace BVSecurityScreens
