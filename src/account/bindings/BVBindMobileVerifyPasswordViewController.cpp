#include "account/bindings/BVBindMobileVerifyPasswordViewController.h"

#include "account/bindings/BVBindContactViewController.h"
#include "account/bindings/BVBindMobileViewController.h"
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

BVBindMobileVerifyPasswordViewController::BVBindMobileVerifyPasswordViewController(QObject* parent)
    : BVVerifyPasswordBaseViewController(std::make_shared<BVBindMobileVerifyPasswordViewModel>(), parent) {}

kit::ViewController* BVBindMobileVerifyPasswordViewController::makeNextScreen(const BVCodeCredentials& credential) const {
    auto* next = new BVBindMobileViewController;
    next->model = credential;
    return next;
}

#include "moc_BVBindMobileVerifyPasswordViewController.cpp"
