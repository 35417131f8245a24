#pragma once

#include "account/security/BVTwoFactorTipViewController.h"

class BVTwoFactorOpenSmsTipViewController : public BVTwoFactorTipViewController {
    Q_OBJECT
public:
    explicit BVTwoFactorOpenSmsTipViewController(const rx::Observable<std::optional<BVUserModel>>& user, QObject* parent = nullptr)
        : BVTwoFactorTipViewController(Kind::openSms, user, parent) {}
};
