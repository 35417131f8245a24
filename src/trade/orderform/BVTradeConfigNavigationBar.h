#pragma once

#include "base/navbar/BVTradeBaseNavBar.h"
#include "foundation/rules/BVMarketTrend.h"

namespace kit {
class Button;
class Label;
}
class BVTradeConfigNavCodeView;

// The order screen's bar: back, the instrument's name, and under it a pager with the feature
// text (page 0) or the side price (page 1).
class BVTradeConfigNavigationBar : public BVTradeBaseNavBar {
    Q_OBJECT
public:
    explicit BVTradeConfigNavigationBar(const QRectF& frame = {}, QWidget* parent = nullptr);
    ~BVTradeConfigNavigationBar() override;

    // Binders.
    void setTitle(const QString& title);
    void setCodeText(const QString& text);
    void setPriceText(const QString& text);
    void setPriceTrend(BVMarketTrend trend);
    void setPageIndex(int index);

    kit::Label* titleLabel();
    BVTradeConfigNavCodeView* pageScrollView();
    void leftButtonAction();
    kit::Button* leftButton() const { return m_left; }

private:
    kit::Button* m_left = nullptr;
    kit::Label* m_title = nullptr;
    BVTradeConfigNavCodeView* m_pager = nullptr;
};
