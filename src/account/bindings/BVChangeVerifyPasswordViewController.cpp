#include "account/bindings/BVChangeVerifyPasswordViewController.h"

#include "account/bindings/BVChangePasswordViewController.h"
#include "account/bindings/BVChangeVerifyPasswordViewModel.h"

BVChangeVerifyPasswordViewController::BVChangeVerifyPasswordViewController(QObject* parent)
    : BVVerifyPasswordBaseViewController(std::make_shared<BVChangeVerifyPasswordViewModel>(), parent) {}

kit::ViewController* BVChangeVerifyPasswordViewController::makeNextScreen(const BVCodeCredentials& credential) const {
    auto* next = new BVChangePasswordViewController;
    next->model = credential;
    return next;
}

#include "moc_BVChangeVerifyPasswordViewController.cpp"
