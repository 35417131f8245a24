#pragma once

#include "kit/View.h"

namespace kit {
class Label;
}

// The credited amount of the deposit page, in US dollars. With a voucher: the amount at the top
// and "附1张抵金券" under it; without one: the amount alone, centred. It computes nothing.
class BVDepositRealView : public kit::View {
    Q_OBJECT
public:
    explicit BVDepositRealView(QWidget* parent = nullptr);

    // Shows the amount with 2 fraction digits, grouped in the locale (empty when it does not read;
    // "0.0" for an empty amount without a voucher) and whether a voucher comes with it.
    void arrivalValue(const QString& amount, bool hasCoupon);

    kit::Label* valueLabel() const { return m_value; }
    kit::Label* valueNoCouponLabel() const { return m_valueNoCoupon; }
    kit::Label* giveLabel() const { return m_give; }
    kit::Label* titleLabel() const { return m_title; }
    kit::Label* unitLabel() const { return m_unit; }
    kit::View* bgView() const { return m_panel; }

protected:
    // Fonts and lengths anew on every pass, so that a change of the screen's width rescales them.
    void layoutSubviews() override;

private:
    void applyLengths();
    kit::Label* m_title = nullptr;
    kit::View* m_panel = nullptr;
    kit::Label* m_unit = nullptr;
    kit::Label* m_value = nullptr;
    kit::Label* m_valueNoCoupon = nullptr;
    kit::Label* m_give = nullptr;
};
