// The login folder's hooks for the screens of this folder (declared in account/login/BVLoginScreens.h).
#include "account/login/BVLoginScreens.h"

#include "account/register/BVForgotPasswordViewController.h"
#include "account/register/BVForgotPasswordViewModel.h"
#include "account/register/BVRegisterSetPasswordVM.h"
#include "account/register/BVRegisterViewController.h"
#include "foundation/routing/BVRouteScreens.h"
#include "foundation/screens/BVAccountScreenNames.h"
#include "foundation/stores/BVSessionStore.h"
#include "kit/controller/NavigationController.h"

// The view models of this folder's screens as the app makes them: the one place here that reaches
// the stores.

BVRegisterSetPasswordVM::BVRegisterSetPasswordVM() : BVRegisterSetPasswordVM(BVLoginServices::live(), BVSessionStore::shared().userModel()) {}

BVForgotPasswordViewModel::BVForgotPasswordViewModel() : BVForgotPasswordViewModel(BVSessionStore::shared().userModel()) {}

namespace BVLoginScreens {

void registerRegistrationScreens() {
    BVRouteScreens::add<BVRegisterViewController>(BVScreenName::registration);
    BVRouteScreens::add<BVForgotPasswordViewController>(BVScreenName::forgotPassword);
}

void pushForgotPassword(kit::ViewController* from, BVLoginType type, const QString& account) {
    if (!from || !from->navigationController()) return;
    auto* forgot = new BVForgotPasswordViewController;
    forgot->type = type;
    forgot->account = account;
    from->navigationController()->pushViewController(forgot, true);
}

} // namespace BVLoginScreens
