/*
 * Declares the password page of registration, which takes a credential and a referral code from
 * its maker and reads both once, while its view loads.
 */
#pragma once

#include "account/bindings/BVRegisterSetCheckView.h"
#include "base/screen/BVBaseViewController.h"
#include "foundation/models/account/BVCodeCredentials.h"
#include "kit/View.h"

class BVRegisterSetPasswordVM;
class BVVerifyPasswordView;
namespace kit {
class Button;
class ImageView;
class Label;
} // namespace kit

// The last step of registration: the password, then the account is created and signed in.
class BVRegisterSetPasswordVC : public BVBaseViewController<BVRegisterSetPasswordVM> {
    Q_OBJECT
public:
    explicit BVRegisterSetPasswordVC(QObject* parent = nullptr);
    BVCodeCredentials credentialsModel;
    QString inviteCode;

    BVVerifyPasswordView* passwordView() const { return m_password; }
    kit::Button* nextButton() const { return m_next; }
    // The index runs from 0 to 2 in the order of the rules. Like the other accessors it gives null
    // until the view has loaded.
    BVRegisterSetCheckView* checkView(int index) const { return m_checks[index]; }

protected:
    void viewDidLoad() override;

private:
    void handleRegisterSuccess();

    BVVerifyPasswordView* m_password = nullptr;
    BVRegisterSetCheckView* m_checks[3] = {};
    kit::Button* m_next = nullptr;
};
