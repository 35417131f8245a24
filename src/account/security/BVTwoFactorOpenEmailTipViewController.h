#pragma once

#include "account/security/BVTwoFactorTipViewController.h"

class BVTwoFactorOpenEmailTipViewController : public BVTwoFactorTipViewController {
    Q_OBJECT
public:
    explicit BVTwoFactorOpenEmailTipViewController(const rx::Observable<std::optional<BVUserModel>>& user, QObject* parent = nullptr)
        : BVTwoFactorTipViewController(Kind::openEmail, user, parent) {}
};
