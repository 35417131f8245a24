#pragma once

#include "account/bindings/BVVerifyPasswordBaseViewController.h"

// Before a new password: the credential goes to BVChangePasswordViewController.
class BVChangeVerifyPasswordViewController : public BVVerifyPasswordBaseViewController {
    Q_OBJECT
public:
    explicit BVChangeVerifyPasswordViewController(QObject* parent = nullptr);

protected:
    kit::ViewController* makeNextScreen(const BVCodeCredentials& credential) const override;
};
