#pragma once

#include "kit/View.h"

namespace kit {
class Label;
} // namespace kit

// The received-amount card of the withdraw funds page: "到账金额" over a well holding the amount
// that will be paid out (red) and its currency, or, for an amount under the minimum, the red tip
// "单笔出金金额最低$10" in their place.
class BVWithdrawalReceivedView : public kit::View {
    Q_OBJECT
public:
    explicit BVWithdrawalReceivedView(QWidget* parent = nullptr);

    // The payout currency's code, as it comes (empty without an account).
    void showCurrency(const QString& code);
    // The received amount (decimal text with the locale's separator) with two places and grouping;
    // empty text when it cannot be read.
    void showReceived(const QString& money);
    // An amount that is empty or reaches the minimum shows the received amount; one below shows the tip.
    void showBelow(bool below);

    kit::Label* titleLabel() const { return m_title; }
    kit::View* bgView() const { return m_well; }
    kit::Label* valueLabel() const { return m_value; }
    kit::Label* unitLabel() const { return m_unit; }
    kit::Label* lowTipsLabel() const { return m_lowTips; }

    void layoutSubviews() override;

private:
    void applyScale();
    kit::Label* m_title;
    kit::View* m_well;
    kit::Label* m_value;
    kit::Label* m_unit;
    kit::Label* m_lowTips;
    double m_scaledFor = 0;  // the screen width its fonts and lengths were scaled for
};
