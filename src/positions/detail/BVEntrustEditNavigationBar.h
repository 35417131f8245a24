#pragma once

#include "base/navbar/BVTradeBaseNavBar.h"

namespace kit {
class Button;
class Label;
} // namespace kit

// The bar of both change screens (pending order, and a position's levels): back, a centred title
// and the balance block. Back pops the screen that owns the bar.
class BVEntrustEditNavigationBar : public BVTradeBaseNavBar {
    Q_OBJECT
public:
    explicit BVEntrustEditNavigationBar(const QRectF& frame = {}, QWidget* parent = nullptr);
    ~BVEntrustEditNavigationBar() override;

    kit::Label* titleLabel() const { return m_titleLabel; }
    kit::Button* leftButton() const { return m_leftButton; }
    void setTitle(const QString& title);
    void backAction();

protected:
    void setupUI() override;

private:
    kit::Label* m_titleLabel = nullptr;
    kit::Button* m_leftButton = nullptr;
};
