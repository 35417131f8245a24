#pragma once

#include "account/panels/BVAccountBalanceTile.h"

// The available-balance tile of the Me header: "可用余额" with its help button over the funds
// panel's available balance (masked in secret mode).
class BVAccountBalanceRightView : public BVAccountBalanceTile {
    Q_OBJECT
public:
    explicit BVAccountBalanceRightView(QWidget* parent = nullptr);
    explicit BVAccountBalanceRightView(BVFundsStore* funds, QWidget* parent = nullptr);

    void queryButtonAction() override;
};

// The demo account's available-balance tile: the same, with a title that shrinks to fit (down to
// half) and an add button after the amount that opens the demo-assets screen.
class BVAccountDemoBalanceRightView : public BVAccountBalanceRightView {
    Q_OBJECT
public:
    explicit BVAccountDemoBalanceRightView(QWidget* parent = nullptr);
    explicit BVAccountDemoBalanceRightView(BVFundsStore* funds, QWidget* parent = nullptr);

    kit::Button* addButton() const { return m_addButton; }

private:
    kit::Button* m_addButton;
};
