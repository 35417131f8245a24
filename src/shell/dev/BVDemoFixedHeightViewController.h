#pragma once

#include "shell/dev/BVDemoSheetViewController.h"

// A sheet of a fixed content height with every other setting at its default.
class BVDemoFixedHeightViewController : public BVDemoSheetViewController {
    Q_OBJECT
public:
    BVPanModalFormHeight longForm() const override { return BVPanModalFormHeight::content(300); }

protected:
    void viewDidLoad() override;
};
