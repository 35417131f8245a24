#pragma once

#include "account/security/BVTwoFactorTipViewController.h"

class BVTwoFactorOtherTipViewController : public BVTwoFactorTipViewController {
    Q_OBJECT
public:
    explicit BVTwoFactorOtherTipViewController(QObject* parent = nullptr) : BVTwoFactorTipViewController(Kind::otherWay, {}, parent) {}
};
