#pragma once

#include "base/navbar/BVTradeBaseNavBar.h"

#include <functional>

namespace kit {
class Button;
class Label;
} // namespace kit

// The bar of the order-detail screens of the positions area: back, a title with the instrument
// code under it, and the balance block. Back closes an open balance drop-down, then asks the
// delegate when one is set, else pops the screen that owns the bar.
class BVOrderDetailNavigationBar : public BVTradeBaseNavBar {
    Q_OBJECT
public:
    explicit BVOrderDetailNavigationBar(const QRectF& frame = {}, QWidget* parent = nullptr);
    ~BVOrderDetailNavigationBar() override;

    std::function<void()> navigationBarBackTapped;  // the delegate
    kit::Button* leftButton() const { return m_leftButton; }
    kit::Label* titleLabel() const { return m_titleLabel; }
    kit::Label* codeLabel() const { return m_codeLabel; }
    void backAction();

protected:
    void setupUI() override;

private:
    kit::Button* m_leftButton = nullptr;
    kit::Label* m_titleLabel = nullptr;
    kit::View* m_placeView = nullptr;
    kit::Label* m_codeLabel = nullptr;
};
