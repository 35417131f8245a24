#pragma once

#include "kit/View.h"
#include "rx/PublishSubject.h"
#include "rx/Unit.h"
#include "rx/Fwd.h"

#include <functional>
#include <optional>

class BVAccDeletionRemindView;
class BVAccountBalanceView;
class BVAccountRealPropertyView;
class BVAccountRealPayoutsView;
class BVAccountUserInfoView;
class BVAccountVerificationView;
class BVDemoDealMenuView;
struct BVUserModel;
namespace kit {
class Label;
}

// One of the me page's eight account headers, by its kind (1-8: real or demo, verified or not,
// with or without a pending request to close the account). It stacks the user block (66), the
// closing banner and its 10-point spacer, the money panel (the real funds card, or the plain
// balance panel of 98 while the start-up config closes deposits, and always on demo), the identity
// panel, then the deposit and withdraw row (72; real, unless closed) or the demo menu (108), and
// reports its height when it changes. Real headers end with the "更多服务" title 14 above their
// bottom; the demo headers' heights are fixed sums (their closing kinds end 4 above the menu's
// bottom). Its user block and identity parts follow the user feed it is handed.
class BVAccountHeaderView : public kit::View {
    Q_OBJECT
public:
    BVAccountHeaderView(int kind, const rx::Observable<std::optional<BVUserModel>>& user, QWidget* parent = nullptr);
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
    BVAccountRealPropertyView* realPropertyView() const { return m_property; }  // real kinds
    BVAccountVerificationView* verificationView() const { return m_verification; }
    BVAccountRealPayoutsView* realPayoutsView() const { return m_payouts; }
    BVDemoDealMenuView* menuView() const { return m_menu; }

    // The header's height at `width`.
    double heightForWidth(double width) const;
    static constexpr double userInfoHeight = 66;
    static constexpr double payoutsHeight = 72;
    static constexpr double demoMenuHeight = 108;
    void layoutSubviews() override;

private:
    int m_kind;
    bool m_uiConfigClose = false;
    BVAccountUserInfoView* m_userInfo;
    BVAccDeletionRemindView* m_remind = nullptr;
    BVAccountBalanceView* m_balance;
    BVAccountRealPropertyView* m_property = nullptr;
    kit::View* m_remindSpace = nullptr;
    BVAccountVerificationView* m_verification = nullptr;
    BVAccountRealPayoutsView* m_payouts = nullptr;
    BVDemoDealMenuView* m_menu = nullptr;
    kit::Label* m_moreTitle = nullptr;
};
