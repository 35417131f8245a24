#pragma once

#include "kit/View.h"
#include "rx/PublishSubject.h"
#include "rx/Unit.h"

#include <functional>

class BVAccDeletionRemindView;
class BVAccountBalanceView;
class BVAccountRealPayoutsView;
class BVAccountUserInfoView;
class BVAccountVerificationView;
class BVDemoDealMenuView;
namespace kit {
class Label;
}

// One of the me page's eight account headers, by its kind (1-8: real or demo, verified or not,
// with or without a pending request to close the account). It stacks the user block, the closing
// banner, the balance panel, the identity panel, the deposit and withdraw buttons (real, unless
// the start-up config closes them) or the demo menu, and reports its height on every layout.
class BVAccountHeaderView : public kit::View {
    Q_OBJECT
public:
    explicit BVAccountHeaderView(int kind, QWidget* parent = nullptr);
    ~BVAccountHeaderView() override;

    int kind() const { return m_kind; }
    bool isDemo() const { return m_kind >= 5; }
    bool isClosing() const { return m_kind == 3 || m_kind == 4 || m_kind == 7 || m_kind == 8; }
    bool isVerified() const { return m_kind % 2 == 1; }

    rx::PublishSubject<rx::Unit> closeTrigger;         // "取消删除" (closing kinds)
    rx::PublishSubject<rx::Unit> switchToRealTrigger;  // "切换到真实账户" (demo kinds)
    std::function<void(double height)> updateHeaderHeight;

    BVAccountUserInfoView* userInfoView() const { return m_userInfo; }
    BVAccDeletionRemindView* remindView() const { return m_remind; }
    BVAccountBalanceView* balanceView() const { return m_balance; }
    BVAccountVerificationView* verificationView() const { return m_verification; }
    BVAccountRealPayoutsView* realPayoutsView() const { return m_payouts; }
    BVDemoDealMenuView* menuView() const { return m_menu; }

    // The height the stack takes at `width`.
    double heightForWidth(double width) const;
    void layoutSubviews() override;

private:
    int m_kind;
    bool m_uiConfigClose = false;
    double m_reported = -1;
    BVAccountUserInfoView* m_userInfo;
    BVAccDeletionRemindView* m_remind = nullptr;
    BVAccountBalanceView* m_balance;
    BVAccountVerificationView* m_verification = nullptr;
    BVAccountRealPayoutsView* m_payouts = nullptr;
    BVDemoDealMenuView* m_menu = nullptr;
    kit::Label* m_moreTitle = nullptr;
};
