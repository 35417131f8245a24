#pragma once

#include "positions/closing/BVCloseGuideViewController.h"

// The quick-close introduction in its phone form.
class BVCloseAllAlertViewController : public BVCloseGuideViewController {
    Q_OBJECT
public:
    explicit BVCloseAllAlertViewController(QObject* parent = nullptr) : BVCloseGuideViewController(false, parent) {}
};
