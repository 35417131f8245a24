#pragma once

#include "account/bindings/BVContactVerifiedViewController.h"

class BVPhoneVerifiedViewController : public BVContactVerifiedViewController {
    Q_OBJECT
public:
    explicit BVPhoneVerifiedViewController(const rx::Observable<std::optional<BVUserModel>>& user, QObject* parent = nullptr)
        : BVContactVerifiedViewController(true, user, parent) {}
};
