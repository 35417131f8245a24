#pragma once

#include "base/screen/BVBaseViewController.h"
#include "foundation/models/account/BVCodeCredentials.h"

class BVResetPasswordViewModel;
class BVRegisterSetCheckView;
class BVResetPasswordView;
namespace kit { class Button; }

// The new password of a recovery, typed twice. A successful reset signs the user out, returns to
// the root and selects the Me tab; an expired credential returns to the code step.
class BVResetPasswordViewController : public BVBaseViewController<BVResetPasswordViewModel> {
    Q_OBJECT
public:
    explicit BVResetPasswordViewController(QObject* parent = nullptr);
    BVCodeCredentials model;

    BVResetPasswordView* resetView() const { return m_reset; }
    BVResetPasswordView* verifyView() const { return m_verify; }
    kit::Button* nextButton() const { return m_next; }

protected:
    void viewDidLoad() override;

private:
    void handleResetSuccess();
    bool handleBack();

    BVResetPasswordView* m_reset = nullptr;
    BVResetPasswordView* m_verify = nullptr;
    BVRegisterSetCheckView* m_checks[3] = {};
    kit::Button* m_next = nullptr;
    bool m_isHandlingPop = false;
};
