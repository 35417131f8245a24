#pragma once

#include "base/screen/BVBaseViewController.h"
#include "foundation/models/account/BVCodeCredentials.h"
#include "kit/View.h"

class BVBindSetNewPasswordViewModel;
class BVRegisterSetCheckView;
class BVResetPasswordView;
namespace kit { class Button; }

// The first password of an account that binds its second contact; its credential opens the bind
// screen, with "密码设置成功" a moment later.
class BVBindSetNewPasswordViewController : public BVBaseViewController<BVBindSetNewPasswordViewModel> {
    Q_OBJECT
public:
    BVResetPasswordView* resetView() const { return m_reset; }
    BVResetPasswordView* verifyView() const { return m_verify; }
    kit::Button* nextButton() const { return m_next; }

protected:
    BVBindSetNewPasswordViewController(QString scene, QObject* parent);
    void viewDidLoad() override;
    virtual kit::ViewController* makeBindScreen(const BVCodeCredentials& credential) const = 0;

private:
    QString m_scene;
    BVResetPasswordView* m_reset = nullptr;
    BVResetPasswordView* m_verify = nullptr;
    BVRegisterSetCheckView* m_checks[3] = {};
    kit::Button* m_next = nullptr;
};

