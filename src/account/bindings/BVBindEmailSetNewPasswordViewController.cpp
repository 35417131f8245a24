/*
 * Runs the new-password step under "bind_email" and makes the e-mail binding screen that comes
 * after it.
 */
#include "account/bindings/BVBindEmailSetNewPasswordViewController.h"

#include "account/bindings/BVBindEmailViewController.h"
#include "account/bindings/BVBindSetNewPasswordViewModel.h"

BVBindEmailSetNewPasswordViewController::BVBindEmailSetNewPasswordViewController(QObject* parent)
    : BVBindSetNewPasswordViewController(QStringLiteral("bind_email"), parent) {}

kit::ViewController* BVBindEmailSetNewPasswordViewController::makeBindScreen(const BVCodeCredentials& credential) const {
    auto* next = new BVBindEmailViewController;
    // Set before the screen loads its view, when transform takes a copy.
    next->model = credential;
    return next;
}

#include "moc_BVBindEmailSetNewPasswordViewController.cpp"
