#pragma once

#include "account/login/BVVerifyPasswordView.h"

// The password box of the screens where a new password is typed twice: the password field with
// its show/hide button, whose placeholder the screen sets. Its typed text is smaller than the
// sign-in box's (semibold 14), set anew at every layout pass.
class BVResetPasswordView : public BVVerifyPasswordView {
    Q_OBJECT
public:
    using BVVerifyPasswordView::BVVerifyPasswordView;
    void layoutSubviews() override;
};
