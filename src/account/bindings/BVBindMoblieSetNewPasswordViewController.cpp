/*
 * Fixes the first-password screen to the phone case by supplying the scene sent with the
 * credential request and building the phone binding screen that receives the resulting credential.
 */
#include "account/bindings/BVBindMoblieSetNewPasswordViewController.h"

#include "account/bindings/BVBindMobileViewController.h"

BVBindMoblieSetNewPasswordViewController::BVBindMoblieSetNewPasswordViewController(QObject* parent)
    : BVBindSetNewPasswordViewController(QStringLiteral("bind_mobile"), parent) {}

kit::ViewController* BVBindMoblieSetNewPasswordViewController::makeBindScreen(const BVCodeCredentials& credential) const {
    auto* next = new BVBindMobileViewController;
    next->model = credential;
    return next;
}

#include "moc_BVBindMoblieSetNewPasswordViewController.cpp"
