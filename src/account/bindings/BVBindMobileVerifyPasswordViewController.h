/*
 * Declares the password check of the phone channel, which differs from the shared one in its view
 * model and its next screen.
 */
#pragma once

#include "account/bindings/BVVerifyPasswordBaseViewController.h"

// Before binding or changing the phone: to BVBindMobileViewController.
class BVBindMobileVerifyPasswordViewController : public BVVerifyPasswordBaseViewController {
    Q_OBJECT
public:
    explicit BVBindMobileVerifyPasswordViewController(QObject* parent = nullptr);

protected:
    kit::ViewController* makeNextScreen(const BVCodeCredentials& credential) const override;
};
