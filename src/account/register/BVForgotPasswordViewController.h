#pragma once

#include "base/screen/BVBaseViewController.h"
#include "foundation/models/account/BVLoginInfoModel.h"

class BVForgotPasswordViewModel;
namespace kit {
class Button;
class ImageView;
class Label;
} // namespace kit

// The first step of password recovery: names the account (masked) and goes on to its code step.
class BVForgotPasswordViewController : public BVBaseViewController<BVForgotPasswordViewModel> {
    Q_OBJECT
public:
    explicit BVForgotPasswordViewController(QObject* parent = nullptr);
    std::optional<BVLoginType> type;
    QString account;

    kit::Label* avatarLabel() const { return m_avatar; }
    kit::ImageView* avatarIcon() const { return m_avatarIcon; }
    kit::Button* continueButton() const { return m_continue; }
    kit::Button* cancelButton() const { return m_cancel; }

protected:
    void viewDidLoad() override;

private:
    kit::Label* m_avatar = nullptr;
    kit::ImageView* m_avatarIcon = nullptr;
    kit::Label* m_tip = nullptr;
    kit::Button* m_continue = nullptr;
    kit::Button* m_cancel = nullptr;
};
