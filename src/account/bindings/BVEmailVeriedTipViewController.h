#pragma once

#include "account/bindings/BVChangeContactTipViewController.h"

class BVEmailVeriedTipViewController : public BVChangeContactTipViewController {
    Q_OBJECT
public:
    explicit BVEmailVeriedTipViewController(QObject* parent = nullptr) : BVChangeContactTipViewController(false, parent) {}
};
