#pragma once

#include "base/screen/BVBaseViewController.h"
#include "foundation/models/account/BVCodeCredentials.h"
#include "kit/View.h"

#include <optional>

class BVChangePasswordViewModel;
class BVRegisterSetCheckView;
class BVResetPasswordView;
namespace kit { class Button; }

// "设置新密码": a new password typed twice. With the credential of the password check it changes
// the password and signs the user out onto the Me tab; an account without a password sets its
// first one and stays signed in. Back skips the password check.
class BVChangePasswordViewController : public BVBaseViewController<BVChangePasswordViewModel> {
    Q_OBJECT
public:
    explicit BVChangePasswordViewController(QObject* parent = nullptr);
    std::optional<BVCodeCredentials> model;

    BVResetPasswordView* resetView() const { return m_reset; }
    BVResetPasswordView* verifyView() const { return m_verify; }
    BVRegisterSetCheckView* checkView(int i) const { return m_checks[i]; }
    kit::Button* nextButton() const { return m_next; }

protected:
    void viewDidLoad() override;
    void backAction() override;

private:
    void handleResetSuccess();

    BVResetPasswordView* m_reset = nullptr;
    BVResetPasswordView* m_verify = nullptr;
    BVRegisterSetCheckView* m_checks[3] = {};
    kit::Button* m_next = nullptr;
};

// The new-password form that the change and the first password share: title, two boxes, the rule
// rows and the button, placed on `screen`.
struct BVNewPasswordForm {
    BVResetPasswordView* reset;
    BVResetPasswordView* verify;
    BVRegisterSetCheckView* checks[3];
    kit::Button* next;
    static BVNewPasswordForm build(kit::ViewController* screen);
};
