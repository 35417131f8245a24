/*
 * Pairs the shared password check with the phone channel's view model and makes the phone binding
 * screen as its next step.
 */
#include "account/bindings/BVBindMobileVerifyPasswordViewController.h"

#include "account/bindings/BVBindMobileVerifyPasswordViewModel.h"
#include "account/bindings/BVBindMobileViewController.h"

BVBindMobileVerifyPasswordViewController::BVBindMobileVerifyPasswordViewController(QObject* parent)
    : BVVerifyPasswordBaseViewController(std::make_shared<BVBindMobileVerifyPasswordViewModel>(), parent) {}

kit::ViewController* BVBindMobileVerifyPasswordViewController::makeNextScreen(const BVCodeCredentials& credential) const {
    auto* next = new BVBindMobileViewController;
    // Has to be in place before next loads its view.
    next->model = credential;
    return next;
}

#include "moc_BVBindMobileVerifyPasswordViewController.cpp"
