/*
 * Declares the new-password step for a phone number, which adds only the choice of the binding
 * screen that follows.
 */
#pragma once

#include "account/bindings/BVBindSetNewPasswordViewController.h"

class BVBindMobileSetNewPasswordViewController : public BVBindSetNewPasswordViewController {
    Q_OBJECT
public:
    explicit BVBindMobileSetNewPasswordViewController(QObject* parent = nullptr);

protected:
    kit::ViewController* makeBindScreen(const BVCodeCredentials& credential) const override;
};
