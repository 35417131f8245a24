#pragma once

#include "kit/View.h"

class BVFundsStore;
class BVSecureLabel;
namespace kit {
class Button;
class Label;
} // namespace kit

// The real account's equity tile in the Me header: "净值(USD)" with its help button, the equity
// of the funds panel (masked in secret mode) and the eye that switches secret mode for the app.
class BVAccountBalanceLeftView : public kit::View {
    Q_OBJECT
public:
    explicit BVAccountBalanceLeftView(QWidget* parent = nullptr);
    explicit BVAccountBalanceLeftView(BVFundsStore* funds, QWidget* parent = nullptr);
    ~BVAccountBalanceLeftView() override;

    kit::Label* titleLabel() const { return m_titleLabel; }
    kit::Button* queryButton() const { return m_queryButton; }
    BVSecureLabel* valueLabel() const { return m_valueLabel; }
    kit::Button* hideButton() const { return m_hideButton; }

    void queryButtonAction();
    void hideButtonAction();
    void layoutSubviews() override;

protected:
    kit::Label* m_titleLabel;
    kit::Button* m_queryButton;
    BVSecureLabel* m_valueLabel;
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
