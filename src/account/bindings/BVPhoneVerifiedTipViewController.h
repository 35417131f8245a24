#pragma once

#include "account/bindings/BVChangeContactTipViewController.h"

class BVPhoneVerifiedTipViewController : public BVChangeContactTipViewController {
    Q_OBJECT
public:
    explicit BVPhoneVerifiedTipViewController(QObject* parent = nullptr) : BVChangeContactTipViewController(true, parent) {}
};
