#pragma once

#include "account/security/BVTwoFactorCodeViewController.h"

class BVTwoFactorEmailCodeViewController : public BVTwoFactorCodeViewController {
    Q_OBJECT
public:
    explicit BVTwoFactorEmailCodeViewController(const rx::BehaviorRelay<std::optional<BVUserModel>>& user, QObject* parent = nullptr)
        : BVTwoFactorCodeViewController(false, user, parent) {}
};
