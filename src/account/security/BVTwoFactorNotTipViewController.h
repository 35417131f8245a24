#pragma once

#include "account/security/BVTwoFactorTipViewController.h"

class BVTwoFactorNotTipViewController : public BVTwoFactorTipViewController {
    Q_OBJECT
public:
    explicit BVTwoFactorNotTipViewController(QObject* parent = nullptr) : BVTwoFactorTipViewController(Kind::notVerified, {}, parent) {}
};
