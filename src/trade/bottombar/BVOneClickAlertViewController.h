/*
 * Declares the phone's description sheet, which adds one piece of state to its base: the button
 * that viewDidLoad() creates.
 */
#pragma once

#include "trade/bottombar/BVOneClickSheetBase.h"

// The description sheet with its "知道了" button.
class BVOneClickAlertViewController : public BVOneClickSheetBase {
    Q_OBJECT
public:
    explicit BVOneClickAlertViewController(QObject* parent = nullptr);
    kit::Button* dismissButton() const { return m_dismissButton; }

protected:
    void viewDidLoad() override;
    double layoutButtons(double width, double bottom) override;
    Placement placement(bool resized) const override;
    void applyButtonFonts() override;

private:
    // Null until viewDidLoad() has run; layoutButtons() relies on it being set.
    kit::Button* m_dismissButton = nullptr;
};
