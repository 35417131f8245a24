#pragma once

#include "account/bindings/BVContactVerifiedViewController.h"

class BVEmailVerifiedViewController : public BVContactVerifiedViewController {
    Q_OBJECT
public:
    explicit BVEmailVerifiedViewController(const rx::Observable<std::optional<BVUserModel>>& user, QObject* parent = nullptr)
        : BVContactVerifiedViewController(false, user, parent) {}
};
