/*
 * Pairs the shared password check with the e-mail channel's view model and makes the e-mail
 * binding screen as its next step.
 */
#include "account/bindings/BVBindEmailVerifyPasswordViewController.h"

#include "account/bindings/BVBindEmailVerifyPasswordViewModel.h"
#include "account/bindings/BVBindEmailViewController.h"

BVBindEmailVerifyPasswordViewController::BVBindEmailVerifyPasswordViewController(QObject* parent)
    : BVVerifyPasswordBaseViewController(std::make_shared<BVBindEmailVerifyPasswordViewModel>(), parent) {}

kit::ViewController* BVBindEmailVerifyPasswordViewController::makeNextScreen(const BVCodeCredentials& credential) const {
    auto* next = new BVBindEmailViewController;
    // Has to be in place before next loads its view.
    next->model = credential;
    return next;
}

#include "moc_BVBindEmailVerifyPasswordViewController.cpp"
