#pragma once

#include "shell/dev/BVDemoSheetViewController.h"

// A text field near the sheet's bottom: the sheet rises so that the keyboard leaves it in view.
class BVDemoKeyboardViewController : public BVDemoSheetViewController {
    Q_OBJECT
public:
    BVPanModalFormHeight longForm() const override { return BVPanModalFormHeight::content(240); }
    bool avoidsKeyboard() const override { return true; }

protected:
    void viewDidLoad() override;
};
