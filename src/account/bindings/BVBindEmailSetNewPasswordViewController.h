/*
 * Declares the new-password step for an e-mail address, which adds only the choice of the binding
 * screen that follows.
 */
#pragma once

#include "account/bindings/BVBindSetNewPasswordViewController.h"

class BVBindEmailSetNewPasswordViewController : public BVBindSetNewPasswordViewController {
    Q_OBJECT
public:
    explicit BVBindEmailSetNewPasswordViewController(QObject* parent = nullptr);

protected:
    kit::ViewController* makeBindScreen(const BVCodeCredentials& credential) const override;
};
