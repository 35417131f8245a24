/*
 * Runs the new-password step under "bind_mobile" and makes the phone binding screen that comes
 * after it.
 */
#include "account/bindings/BVBindMobileSetNewPasswordViewController.h"

#include "account/bindings/BVBindMobileViewController.h"
#include "account/bindings/BVBindSetNewPasswordViewModel.h"

BVBindMobileSetNewPasswordViewController::BVBindMobileSetNewPasswordViewController(QObject* parent)
    : BVBindSetNewPasswordViewController(QStringLiteral("bind_mobile"), parent) {}

kit::ViewController* BVBindMobileSetNewPasswordViewController::makeBindScreen(const BVCodeCredentials& credential) const {
    auto* next = new BVBindMobileViewController;
    // Set before the screen loads its view, when transform takes a copy.
    next->model = credential;
    return next;
}

#include "moc_BVBindMobileSetNewPasswordViewController.cpp"
