#pragma once

#include "account/panels/BVAccountBalanceTile.h"

// The real account's equity tile in the Me header: "净值(USD)" with its help button, the equity
// of the funds panel (masked in secret mode) and the eye that switches secret mode for the app.
class BVAccountBalanceLeftView : public BVAccountBalanceTile {
    Q_OBJECT
public:
    explicit BVAccountBalanceLeftView(QWidget* parent = nullptr);
    explicit BVAccountBalanceLeftView(BVFundsStore* funds, QWidget* parent = nullptr);

    kit::Button* hideButton() const { return m_hideButton; }

    void queryButtonAction() override;
    void hideButtonAction();

private:
    BVAccountBalanceLeftView(BVFundsStore* funds, kit::Button* eye, QWidget* parent);
    kit::Button* m_hideButton;
};

// The demo account's equity tile: the same, with a title that shrinks to fit its width (down to
// half size).
class BVAccountDemoBalanceLeftView : public BVAccountBalanceLeftView {
    Q_OBJECT
public:
    explicit BVAccountDemoBalanceLeftView(QWidget* parent = nullptr);
    explicit BVAccountDemoBalanceLeftView(BVFundsStore* funds, QWidget* parent = nullptr);
};
