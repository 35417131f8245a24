#pragma once

#include "shell/dev/BVDemoSheetViewController.h"

// A sheet as tall as its content: eight lines of text measured by the layout.
class BVDemoIntrinsicViewController : public BVDemoSheetViewController {
    Q_OBJECT
public:
    BVPanModalFormHeight longForm() const override { return BVPanModalFormHeight::fitting(); }

protected:
    void viewDidLoad() override;
};
