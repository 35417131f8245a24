#pragma once

#include "account/login/BVVerifyPasswordView.h"

// The password box of the screens where a new password is typed twice: the password field with
// its show/hide button, whose placeholder the screen sets (none until it does). Its corners are
// scaled to the screen as it is made, its keyboard follows the theme, and its typed text
// (semibold 14) and placeholder (regular 14) are set anew at every layout pass.
class BVResetPasswordView : public BVVerifyPasswordView {
    Q_OBJECT
public:
    explicit BVResetPasswordView(QWidget* parent = nullptr);
    void layoutSubviews() override;
};
