#pragma once

#include "account/bindings/BVChangeContactTipViewController.h"

class BVEmailVerifiedTipViewController : public BVChangeContactTipViewController {
    Q_OBJECT
public:
    explicit BVEmailVerifiedTipViewController(QObject* parent = nullptr) : BVChangeContactTipViewController(false, parent) {}
};
