#pragma once

#include "kit/View.h"
#include "rx/PublishSubject.h"
#include "rx/Unit.h"

namespace kit {
class Button;
}

// The strip along the bottom of the instrument page: a sell and a buy button with the live sell
// and buy prices; a tap asks for the order form on that side.
class BVDetailBottomView : public kit::View {
    Q_OBJECT
public:
    explicit BVDetailBottomView(QWidget* parent = nullptr);

    rx::PublishSubject<rx::Unit> buyTiggler;
    rx::PublishSubject<rx::Unit> sellTiggler;

    void updateBuyPrice(const QString& price);
    void updateSellPrice(const QString& price);

    kit::Button* buyButton() const { return m_buy; }
    kit::Button* sellButton() const { return m_sell; }

protected:
    void layoutSubviews() override;

private:
    kit::Button* m_buy = nullptr;
    kit::Button* m_sell = nullptr;
};

namespace BVTradeBottomBar {
// Puts the bar into the instrument page's bottom place.
void install();
}
