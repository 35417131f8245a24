#pragma once

#include "shell/dev/BVDemoSheetViewController.h"

namespace kit {
class Label;
}

// Three resting heights with the drag indicator; the label follows the state changes.
class BVDemoThreeFormsViewController : public BVDemoSheetViewController {
    Q_OBJECT
public:
    BVPanModalFormHeight shortForm() const override { return BVPanModalFormHeight::content(200); }
    BVPanModalFormHeight mediumForm() const override { return BVPanModalFormHeight::content(420); }
    BVPanModalFormHeight longForm() const override { return BVPanModalFormHeight::belowTop(80); }
    BVPanModalState initialState() const override { return BVPanModalState::mediumForm; }
    bool showsIndicator() const override { return true; }
    void stateWillChange(BVPanModalState state) override;
    void stateDidChange(BVPanModalState state) override;

protected:
    void viewDidLoad() override;

private:
    kit::Label* m_stateLabel = nullptr;
};
