#pragma once

#include "foundation/palette/BackdropColors.h"
#include "shell/dev/BVDemoSheetViewController.h"

// A blurred backdrop that a tap does not close; dragging down does.
class BVDemoBlurViewController : public BVDemoSheetViewController {
    Q_OBJECT
public:
    BVPanModalFormHeight longForm() const override { return BVPanModalFormHeight::content(260); }
    BVPanModalBackgroundConfig backgroundConfig() const override {
        return BVPanModalBackgroundConfig::systemBlur(BVPanModalBackgroundConfig::darkBlur, GlobalPicker::backdropBase());
    }
    bool allowsTapToDismiss() const override { return false; }

protected:
    void viewDidLoad() override;
};
