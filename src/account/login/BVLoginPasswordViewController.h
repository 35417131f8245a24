#pragma once

#include "base/screen/BVBaseViewController.h"
#include "foundation/models/account/BVLoginInfoModel.h"

#include <optional>

class BVLoginPasswordViewModel;
class BVVerifyPasswordView;
namespace kit {
class Button;
class Label;
} // namespace kit

// The login's password step, pushed by the login screen with the account it checked.
class BVLoginPasswordViewController : public BVBaseViewController<BVLoginPasswordViewModel> {
    Q_OBJECT
public:
    explicit BVLoginPasswordViewController(QObject* parent = nullptr);

    std::optional<BVLoginType> type;
    QString code;     // the dialling code, maybe with "+"
    QString account;  // as typed

    BVVerifyPasswordView* verifyView() const { return m_verify; }
    kit::Button* nextButton() const { return m_next; }
    kit::Button* forgetButton() const { return m_forget; }

protected:
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;

private:
    BVVerifyPasswordView* m_verify = nullptr;
    kit::Button* m_forget = nullptr;
    kit::Button* m_next = nullptr;
};
