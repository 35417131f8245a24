#pragma once

#include "shell/dev/BVDemoSheetViewController.h"

#include "rx/DisposeBag.h"

// Buttons that move the sheet between states and lay it out again while it is shown.
class BVDemoRuntimeAPIViewController : public BVDemoSheetViewController {
    Q_OBJECT
public:
    BVPanModalFormHeight longForm() const override { return BVPanModalFormHeight::belowTop(100); }
    void didTapToLong();
    void didTapToShort();
    void didTapRelayout();

protected:
    void viewDidLoad() override;

private:
    rx::DisposeBag m_bag;
};
