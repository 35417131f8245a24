#pragma once

#include "kit/View.h"
#include "rx/BehaviorRelay.h"

class BVTradeBuyButton;
class BVTradeSellButton;
class BVTradeSideButton;

// The buy and sell switch of the order form: sell on the leading half, buy on the trailing half;
// the chosen one filled with the rise (buy) or fall (sell) colour.
class BVTradeConfigToggleView : public kit::View {
    Q_OBJECT
public:
    explicit BVTradeConfigToggleView(int orderType, QWidget* parent = nullptr);
    ~BVTradeConfigToggleView() override;

    rx::BehaviorRelay<int> orderType{1};  // 1 buy, 2 sell

    BVTradeBuyButton* buyButton() const { return m_buy; }
    BVTradeSellButton* sellButton() const { return m_sell; }

    // A tap on one of the two buttons.
    void selectSide(BVTradeSideButton* tapped);
    // Moves the selected flags only (fills and side stay).
    void updateSelectedFlags(int side);

private:
    void makeSideButton(BVTradeSideButton* button, const QString& titleKey);
    void fill(bool buy);

    BVTradeBuyButton* m_buy = nullptr;
    BVTradeSellButton* m_sell = nullptr;
};
