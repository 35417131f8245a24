#pragma once

#include "kit/View.h"

#include <QColor>
#include <memory>

class BVAccountStore;
class BVFundsStore;
class BVSecureLabel;
namespace kit {
class ImageView;
class Label;
} // namespace kit

// The balance button at the trailing end of the trade bars: the figure of the active account the
// user chose in the funds drop-down (masked in secret mode) above its name, a "模拟" badge before
// it for any account but the real one, and an arrow that turns as the drop-down opens and
// closes. A tap (one per 500 ms) asks the drop-down to open or close and closes the positions
// tab's account switch. Hidden while nobody is signed in.
class BVTradeBalanceInfoView : public kit::View {
    Q_OBJECT
public:
    explicit BVTradeBalanceInfoView(QWidget* parent = nullptr);
    BVTradeBalanceInfoView(BVAccountStore* account, BVFundsStore* funds, QWidget* parent = nullptr);
    ~BVTradeBalanceInfoView() override;

    bool isOpen() const { return m_isOpen; }
    kit::Label* titleLabel() const { return m_titleLabel; }
    BVSecureLabel* valueLabel() const { return m_valueLabel; }
    kit::ImageView* iconViewImageView() const { return m_iconViewImageView; }
    kit::View* demoView() const { return m_demoView; }
    kit::Label* demoLabel() const { return m_demoLabel; }
    // A tap on the button, before the 500 ms throttle.
    void tap();

    void layoutSubviews() override;
    QSizeF intrinsicContentSize() const override;

private:
    struct Private;
    void setupUI();
    void applyFonts();
    void tapStep();
    void turnArrow(double by);
    void applyValueColor();
    std::unique_ptr<Private> d;
    bool m_isOpen = false;
    kit::Label* m_titleLabel;
    BVSecureLabel* m_valueLabel;
    kit::ImageView* m_iconViewImageView;
    kit::View* m_demoView;
    kit::Label* m_demoLabel;
    double m_arrowRotation = 0;
    QColor m_fixedValueColor;  // invalid: the theme's text colour
};
