#pragma once

#include "account/security/BVTwoFactorCodeViewController.h"

class BVTwoFactorSMSCodeViewController : public BVTwoFactorCodeViewController {
    Q_OBJECT
public:
    explicit BVTwoFactorSMSCodeViewController(const rx::BehaviorRelay<std::optional<BVUserModel>>& user, QObject* parent = nullptr)
        : BVTwoFactorCodeViewController(true, user, parent) {}
};
