#pragma once

#include "account/bindings/BVVerifyPasswordBaseViewController.h"

// Before binding or changing the e-mail: to BVBindEmailViewController.
class BVBindEmailVerifyPasswordViewController : public BVVerifyPasswordBaseViewController {
    Q_OBJECT
public:
    explicit BVBindEmailVerifyPasswordViewController(QObject* parent = nullptr);

protected:
    kit::ViewController* makeNextScreen(const BVCodeCredentials& credential) const override;
};
