/*
 * Plugs phone sizes into the shared confirmation sheet through the hooks that its base calls while
 * loading and laying out, and holds no state of its own.
 */
#pragma once

#include "trade/bottombar/BVOneClickSheetBase.h"

// The confirmation sheet of the phone.
class BVOneClickAffirmAlertViewController : public BVOneClickAffirmSheetBase {
    Q_OBJECT
public:
    explicit BVOneClickAffirmAlertViewController(QObject* parent = nullptr);

protected:
    void viewDidLoad() override;
    double layoutButtons(double width, double bottom) override;
    Placement placement(bool resized) const override;
    void applyButtonFonts() override;
};
