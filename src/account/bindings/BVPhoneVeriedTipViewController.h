#pragma once

#include "account/bindings/BVChangeContactTipViewController.h"

class BVPhoneVeriedTipViewController : public BVChangeContactTipViewController {
    Q_OBJECT
public:
    explicit BVPhoneVeriedTipViewController(QObject* parent = nullptr) : BVChangeContactTipViewController(true, parent) {}
};
