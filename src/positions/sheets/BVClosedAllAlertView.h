#pragma once

#include "base/popup/BVStackedConfirmView.h"

// The window-wide alert before closing every open order: "温馨提示", the question, the note that
// orders of closed markets stay open, "确定" and "取消". Either button hides the alert first; only
// "确定" then runs `sureBlock`.
class BVClosedAllAlertView : public BVStackedConfirmView {
    Q_OBJECT
public:
    explicit BVClosedAllAlertView(QWidget* parent = nullptr);
};
