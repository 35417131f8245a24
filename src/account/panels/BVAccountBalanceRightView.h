#pragma once

#include "kit/View.h"

class BVFundsStore;
class BVSecureLabel;
namespace kit {
class Button;
class Label;
} // namespace kit

// The available-balance tile of the Me header: "可用余额" with its help button over the funds
// panel's available balance (masked in secret mode).
class BVAccountBalanceRightView : public kit::View {
    Q_OBJECT
public:
    explicit BVAccountBalanceRightView(QWidget* parent = nullptr);
    explicit BVAccountBalanceRightView(BVFundsStore* funds, QWidget* parent = nullptr);
    ~BVAccountBalanceRightView() override;

    kit::Label* titleLabel() const { return m_titleLabel; }
    kit::Button* queryButton() const { return m_queryButton; }
    BVSecureLabel* valueLabel() const { return m_valueLabel; }

    void queryButtonAction();
    void layoutSubviews() override;

protected:
    kit::Label* m_titleLabel;
    kit::Button* m_queryButton;
    BVSecureLabel* m_valueLabel;
};

// The demo account's available-balance tile: the same, with a title that shrinks to fit (down to
// half) and an add button after the amount that opens the demo-assets screen.
class BVAccountDemoBalanceRightView : public BVAccountBalanceRightView {
    Q_OBJECT
public:
    explicit BVAccountDemoBalanceRightView(QWidget* parent = nullptr);
    explicit BVAccountDemoBalanceRightView(BVFundsStore* funds, QWidget* parent = nullptr);

    kit::Button* addButton() const { return m_addButton; }
    void layoutSubviews() override;

private:
    kit::Button* m_addButton;
};
