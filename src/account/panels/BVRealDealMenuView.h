#pragma once

#include "kit/control/Button.h"

namespace kit {
class ImageView;
class Label;
} // namespace kit

// A shortcut of the real-account menu: a 24-point icon over a centred, wrapping caption, both in
// the theme's primary text colour (icon at 0.9, caption at 0.7).
class BVAccountPropertyButton : public kit::Button {
    Q_OBJECT
public:
    explicit BVAccountPropertyButton(const QString& caption, const QString& icon, QWidget* parent = nullptr);

    kit::ImageView* iconImageView() const { return m_icon; }
    kit::Label* bottomLabel() const { return m_caption; }
    // The button's height at `width`: the icon, the caption wrapped to `width` − 12 and the margins.
    double heightForWidth(double width) const;
    void layoutSubviews() override;

private:
    kit::ImageView* m_icon;
    kit::Label* m_caption;
};

// The shortcuts under the real balance panel: withdrawal records, transaction details and deposit
// records, each a third of the width with a short separator between them. A shortcut opens the
// funds-details screen on its page ("bv://account/transaction/details?a=<page>": 1 transactions,
// 2 deposits, 3 withdrawals) on the navigation controller of the screen that owns the menu;
// without one it opens nothing.
class BVRealDealMenuView : public kit::View {
    Q_OBJECT
public:
    explicit BVRealDealMenuView(QWidget* parent = nullptr);

    BVAccountPropertyButton* withdrawButton() const { return m_withdraw; }
    BVAccountPropertyButton* detailButton() const { return m_detail; }
    BVAccountPropertyButton* rechargeButton() const { return m_recharge; }
    // The page a shortcut opens: its tag less one.
    void buttonAction(BVAccountPropertyButton* button);
    double heightForWidth(double width) const;
    void layoutSubviews() override;

private:
    BVAccountPropertyButton* m_withdraw;
    BVAccountPropertyButton* m_detail;
    BVAccountPropertyButton* m_recharge;
    kit::View* m_firstVertical;
    kit::View* m_secondVertical;
};
