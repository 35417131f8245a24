#include "account/bindings/BVBindMoblieSetNewPasswordViewController.h"

#include "account/bindings/BVBindContactViewController.h"
#include "account/bindings/BVBindEmailViewController.h"
#include "account/bindings/BVBindMobileViewController.h"
#include "account/bindings/BVChangePasswordViewController.h"
#include "account/bindings/BVResetPasswordView.h"
#include "account/bindings/BVRegisterSetCheckView.h"
#include "base/BVProgressHUD.h"
#include "kit/control/Button.h"
#include "kit/controller/NavigationController.h"
#include "sys/Dispatch.h"
#include "sys/Localization.h"

#include <QPointer>

BVBindMoblieSetNewPasswordViewController::BVBindMoblieSetNewPasswordViewController(QObject* parent)
    : BVBindSetNewPasswordViewController(QStringLiteral("bind_mobile"), parent) {}

kit::ViewController* BVBindMoblieSetNewPasswordViewController::makeBindScreen(const BVCodeCredentials& credential) const {
    auto* next = new BVBindMobileViewController;
    next->model = credential;
    return next;
}

#include "moc_BVBindMoblieSetNewPasswordViewController.cpp"
