#include "account/bindings/BVChangeVerifyPasswordViewController.h"

#include "account/bindings/BVBindContactViewController.h"
#include "account/bindings/BVChangePasswordViewController.h"
#include "account/login/BVLoginForm.h"
#include "account/login/BVVerifyPasswordView.h"
#include "base/BVProgressHUD.h"
#include "foundation/routing/BVURLNavigator.h"
#include "kit/Label.h"
#include "kit/control/Button.h"
#include "kit/control/TextField.h"
#include "kit/controller/NavigationController.h"
#include "kit/window/KeyboardToolbar.h"
#include "rx/Rx.h"

#include <QPointer>

BVChangeVerifyPasswordViewController::BVChangeVerifyPasswordViewController(QObject* parent)
    : BVVerifyPasswordBaseViewController(std::make_shared<BVChangeVerifyPasswordViewModel>(), parent) {}

kit::ViewController* BVChangeVerifyPasswordViewController::makeNextScreen(const BVCodeCredentials& credential) const {
    auto* next = new BVChangePasswordViewController;
    next->model = credential;
    return next;
}

#include "moc_BVChangeVerifyPasswordViewController.cpp"
