#pragma once

#include "kit/control/Button.h"

class BVDepositPanelValueView;
namespace kit {
class ImageView;
class Label;
}

// The voucher row of the order form: how many vouchers there are, or the chosen one's value; a
// tap opens the voucher picker.
class BVTradeSelectCouponView : public kit::Button {
    Q_OBJECT
public:
    explicit BVTradeSelectCouponView(QWidget* parent = nullptr);

    void couponEnable(bool on);
    void couponValue(const QString& value);
    void couponCount(int count);

    kit::ImageView* iconImageView() const { return m_icon; }
    kit::ImageView* arrowImageView() const { return m_arrow; }
    kit::Label* tipLabel() const { return m_tip; }
    kit::Label* valueLabel() const { return m_value; }
    BVDepositPanelValueView* valueView() const { return m_valueView; }

private:
    kit::ImageView* m_icon = nullptr;
    kit::ImageView* m_arrow = nullptr;
    kit::Label* m_tip = nullptr;
    kit::Label* m_value = nullptr;
    BVDepositPanelValueView* m_valueView = nullptr;
};
