#pragma once

#include "trade/bottombar/BVOneClickSheetBase.h"

// The tablet description sheet: the column of the shorter screen side less 200, "知道了" as wide.
class BVOneClickAlertIpadViewController : public BVOneClickSheetBase {
    Q_OBJECT
public:
    explicit BVOneClickAlertIpadViewController(QObject* parent = nullptr);
    kit::Button* dismissButton() const { return m_dismissButton; }
    double contentWidth() const override;

protected:
    void viewDidLoad() override;
    double layoutButtons(double width, double bottom) override;
    double scrollGap() const override { return 26; }

private:
    kit::Button* m_dismissButton = nullptr;
};
