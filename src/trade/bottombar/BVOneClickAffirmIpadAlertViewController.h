#pragma once

#include "trade/bottombar/BVOneClickSheetBase.h"

// The tablet confirmation sheet: as the phone's, in the tablet column.
class BVOneClickAffirmIpadAlertViewController : public BVOneClickAffirmSheetBase {
    Q_OBJECT
public:
    explicit BVOneClickAffirmIpadAlertViewController(QObject* parent = nullptr);
    double contentWidth() const override;

protected:
    double layoutButtons(double width, double bottom) override;
    double scrollGap() const override { return 26; }
};
