#pragma once

#include "positions/closing/BVCloseAllAffirmAlertViewController.h"

// The tablet confirmation of switching quick close on: the same sheet in its tablet form, a column
// of the shorter screen side less 200.
class BVCloseAllAffirmAlertIpadViewController : public BVCloseAllAffirmAlertViewController {
    Q_OBJECT
public:
    explicit BVCloseAllAffirmAlertIpadViewController(QObject* parent = nullptr);
    ~BVCloseAllAffirmAlertIpadViewController() override;

    // The column width: the shorter screen side less 200.
    static double contentWidth() { return BVCloseAllAffirmAlertViewController::contentWidth(Form::tablet); }
};
