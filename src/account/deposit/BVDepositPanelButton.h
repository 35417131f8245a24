#pragma once

#include "kit/control/Button.h"

class BVDepositPanelValueView;
namespace kit {
class ImageView;
class Label;
} // namespace kit

// The voucher row at the foot of the deposit amount card: a voucher icon and its caption, then the
// count of vouchers on offer or, with one chosen, its value on a gradient tile, and an arrow.
class BVDepositPanelButton : public kit::Button {
    Q_OBJECT
public:
    explicit BVDepositPanelButton(QWidget* parent = nullptr);

    // The chosen voucher's minimum is met: the orange look; else the faded one and a grey tile.
    void updateCouponEnabled(bool enabled);
    // The chosen voucher's money, "" for none.
    void updateCouponMoney(const QString& money);
    void updateCouponCount(int count);

    kit::ImageView* iconImageView() const { return m_icon; }
    kit::Label* tipLabel() const { return m_tip; }
    BVDepositPanelValueView* valueView() const { return m_valueView; }
    kit::Label* valueLabel() const { return m_value; }

protected:
    void layoutSubviews() override;

private:
    void applyScaledLengths();

    double m_scaledWidth = 0;  // the screen width the row's lengths were taken at
    kit::ImageView* m_icon = nullptr;
    kit::Label* m_tip = nullptr;
    kit::ImageView* m_arrow = nullptr;
    BVDepositPanelValueView* m_valueView = nullptr;
    kit::Label* m_value = nullptr;
};
