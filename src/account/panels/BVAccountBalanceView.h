#pragma once

#include "kit/View.h"

class BVAccountBalanceLeftView;
class BVAccountBalanceRightView;
class BVAccountDemoBalanceRightView;
class BVRealDealMenuView;
class BVSecureLabel;
namespace kit {
class Button;
class ImageView;
} // namespace kit

// The me page's balance panel of the real account: the equity tile on the leading half, the
// available-balance tile on the trailing half, a separator between them and the account's badge
// in the top-right corner, over the themed card picture. Each tile binds itself to the store's
// funds panel and to secret mode.
class BVAccountBalanceView : public kit::View {
    Q_OBJECT
public:
    explicit BVAccountBalanceView(QWidget* parent = nullptr);
    ~BVAccountBalanceView() override;

    kit::View* leftView() const { return m_left; }
    kit::View* rightView() const { return m_right; }
    kit::View* lineView() const { return m_line; }
    kit::ImageView* labelImageView() const { return m_badge; }
    BVSecureLabel* equityLabel() const { return m_equity; }
    BVSecureLabel* usableLabel() const { return m_usable; }
    kit::Button* hideButton() const { return m_hide; }

    static constexpr double designHeight = 98;
    void layoutSubviews() override;

protected:
    struct Tiles {
        kit::View* left;
        BVSecureLabel* equity;
        kit::Button* hide;
        kit::View* right;
        BVSecureLabel* usable;
    };
    BVAccountBalanceView(const Tiles& tiles, const QString& badge, QWidget* parent);

private:
    kit::View* m_left;
    kit::View* m_right;
    BVSecureLabel* m_equity;
    BVSecureLabel* m_usable;
    kit::Button* m_hide;
    kit::View* m_line;
    kit::ImageView* m_background;
    kit::ImageView* m_badge;
};

// The demo account's balance panel: the same design with the demo tiles (titles that shrink to
// fit, an add button after the available balance that opens the demo-asset reset) and the demo
// badge.
class BVAccountDemoBalanceView : public BVAccountBalanceView {
    Q_OBJECT
public:
    explicit BVAccountDemoBalanceView(QWidget* parent = nullptr);

    kit::Button* addFundsButton() const;
};

// The real funds card: the real balance panel over the shortcuts to the funds records, on one
// elevated card with a soft shadow.
class BVAccountRealPropertyView : public kit::View {
    Q_OBJECT
public:
    explicit BVAccountRealPropertyView(QWidget* parent = nullptr);

    BVAccountBalanceView* balanceView() const { return m_balance; }
    BVRealDealMenuView* realView() const { return m_menu; }
    // The card's height at `width`: the panel's 98 over the menu's own height.
    double heightForWidth(double width) const;
    void layoutSubviews() override;

private:
    BVAccountBalanceView* m_balance;
    BVRealDealMenuView* m_menu;
};
