/*
 * Declares the phone variant of the first-password screen, which differs from its base in scene
 * and next screen.
 */
#pragma once

#include "account/bindings/BVBindSetNewPasswordViewController.h"

class BVBindMoblieSetNewPasswordViewController : public BVBindSetNewPasswordViewController {
    Q_OBJECT
public:
    explicit BVBindMoblieSetNewPasswordViewController(QObject* parent = nullptr);

protected:
    kit::ViewController* makeBindScreen(const BVCodeCredentials& credential) const override;
};
