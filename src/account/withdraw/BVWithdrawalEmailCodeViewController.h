#pragma once

#include "account/withdraw/BVWithdrawalModels.h"
#include "base/screen/BVBaseViewController.h"
#include "foundation/models/account/BVCodeCredentials.h"

#include <functional>
#include <optional>

class BVWithdrawalEmailCodeViewModel;
class BVSecurityVerifyCodeView;

namespace kit {
class Button;
class Label;
class TextField;
} // namespace kit

// The e-mail code step before a withdrawal account of a kind is added ("add_wallet") or changed
// ("edit_wallet"), under the bar "出金方式管理": "邮箱验证", where the code went (the e-mail
// masked), the code row with its send button and countdown, "没有收到验证码?" (the e-mail help
// sheet, whose link opens customer service) and "提交". The credential the code gives goes to
// `next` (the kind's form).
class BVWithdrawalEmailCodeViewController : public BVBaseViewController<BVWithdrawalEmailCodeViewModel> {
    Q_OBJECT
public:
    explicit BVWithdrawalEmailCodeViewController(QObject* parent = nullptr);
    ~BVWithdrawalEmailCodeViewController() override;

    QString event;
    BVWithdrawalManagerModel managerModel;
    std::optional<BVWithdrawalUserWallets> walletModel;
    std::function<void(BVWithdrawalEmailCodeViewController*, const BVCodeCredentials&)> next;

    kit::Label* titleLabel() const { return m_title; }
    kit::Label* subTitleLabel() const { return m_subTitle; }
    kit::Label* tipLabel() const { return m_tip; }
    BVSecurityVerifyCodeView* verifyView() const { return m_verify; }
    kit::Button* sendButton() const;
    kit::TextField* codeField() const;
    kit::Button* nextButton() const { return m_next; }
    kit::Button* helpButton() const { return m_help; }

protected:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

private:
    void applyScale();
    double m_scaledFor = 0;  // the screen width its fonts and lengths were scaled for
    kit::Label* m_title = nullptr;
    kit::Label* m_subTitle = nullptr;
    kit::Label* m_tip = nullptr;
    BVSecurityVerifyCodeView* m_verify = nullptr;
    kit::Button* m_next = nullptr;
    kit::Button* m_help = nullptr;
};

// Pushes the e-mail code step for `event` on the screen's navigation controller; its credential
// opens the form of the kind (adding) or of the account's own type (changing).
void pushWithdrawalEmailCode(kit::ViewController* from, const QString& event, const BVWithdrawalManagerModel& kind,
                             const std::optional<BVWithdrawalUserWallets>& wallet);
