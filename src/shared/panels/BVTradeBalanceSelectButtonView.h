#pragma once

#include "kit/View.h"

#include <QString>

class BVAccountDepositButton;
class BVAccountPayoutButton;
class BVAccountStore;
class BVSessionStore;
class BVUIConfigStore;
namespace kit {
class Button;
class NavigationController;
} // namespace kit

// The action strip at the foot of the funds drop-down: withdraw and deposit for the real account
// (both hidden while the server closes them), one "重置余额" button for the demo account. Each
// action closes the drop-down at once and opens its screen on the selected tab's navigation
// controller; withdraw and deposit first ask an unverified user to verify.
class BVTradeBalanceSelectButtonView : public kit::View {
    Q_OBJECT
public:
    explicit BVTradeBalanceSelectButtonView(QWidget* parent = nullptr);
    BVTradeBalanceSelectButtonView(BVSessionStore* session, BVAccountStore* account, BVUIConfigStore* uiConfig,
                                   QWidget* parent = nullptr);
    ~BVTradeBalanceSelectButtonView() override;

    BVAccountPayoutButton* withdrawButton() const { return m_withdrawButton; }
    BVAccountDepositButton* depositButton() const { return m_depositButton; }
    kit::Button* demoAddButton() const { return m_demoAddButton; }
    QString isRealName() const { return m_isRealName; }

    void withdrawAction();
    void depositAction();
    void demoAddButtonAction();
    void layoutSubviews() override;

    // The navigation controller of the tab the window's tab bar shows, if it is one.
    static kit::NavigationController* selectedNavigation(const kit::View* view);

private:
    void setupUI();
    void fundsAction(const QString& route, const QString& tip);
    BVAccountPayoutButton* m_withdrawButton;
    BVAccountDepositButton* m_depositButton;
    kit::Button* m_demoAddButton;
    QString m_isRealName;
};
