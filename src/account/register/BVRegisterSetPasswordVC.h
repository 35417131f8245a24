#pragma once

#include "account/register/BVRegisterSetPasswordVM.h"
#include "base/screen/BVBaseViewController.h"
#include "kit/View.h"

class BVVerifyPasswordView;
namespace kit {
class Button;
class ImageView;
class Label;
} // namespace kit

// One password rule with its check mark; accent-coloured while the rule holds.
class BVRegisterSetCheckView : public kit::View {
    Q_OBJECT
public:
    explicit BVRegisterSetCheckView(const QString& source, QWidget* parent = nullptr);
    bool isCheck() const { return m_check; }
    void setCheck(bool on);
    kit::Label* label() const { return m_label; }
    void layoutSubviews() override;
    QSizeF intrinsicContentSize() const override;

private:
    void restyle();

    kit::Label* m_mark;
    kit::Label* m_label;
    bool m_check = false;
    bool m_checked = false;  // a rule result has arrived
};

// The last step of registration: the password, then the account is created and signed in.
class BVRegisterSetPasswordVC : public BVBaseViewController<BVRegisterSetPasswordVM> {
    Q_OBJECT
public:
    explicit BVRegisterSetPasswordVC(QObject* parent = nullptr);
    BVCodeCredentials credentialsModel;
    QString inviteCode;

    BVVerifyPasswordView* passwordView() const { return m_password; }
    kit::Button* nextButton() const { return m_next; }
    BVRegisterSetCheckView* checkView(int index) const { return m_checks[index]; }

protected:
    void viewDidLoad() override;

private:
    void handleRegisterSuccess();

    BVVerifyPasswordView* m_password = nullptr;
    BVRegisterSetCheckView* m_checks[3] = {};
    kit::Button* m_next = nullptr;
};

// What the rows and the screens that set a password share: the three rule rows under a field.
QList<BVRegisterSetCheckView*> makePasswordRuleRows();
