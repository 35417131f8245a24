#pragma once

#include "positions/closing/BVCloseGuideViewController.h"

// The quick-close introduction in its tablet form, a centred column that follows theme switches.
class BVCloseAllAlertForIpadViewController : public BVCloseGuideViewController {
    Q_OBJECT
public:
    explicit BVCloseAllAlertForIpadViewController(QObject* parent = nullptr) : BVCloseGuideViewController(true, parent) {}
};
