#pragma once

#include "shell/dev/BVDemoSheetViewController.h"

#include "rx/DisposeBag.h"

// A sheet that dragging cannot close: only its button does.
class BVDemoNoDragViewController : public BVDemoSheetViewController {
    Q_OBJECT
public:
    BVPanModalFormHeight longForm() const override { return BVPanModalFormHeight::content(260); }
    bool allowsDragToDismiss() const override { return false; }
    void didTapClose();

protected:
    void viewDidLoad() override;

private:
    rx::DisposeBag m_bag;
};
