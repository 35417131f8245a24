#pragma once

#include "kit/View.h"

#include <functional>

namespace kit {
class Button;
}

// The buy/sell price choice of the sheet; sell on the left, buy on the right.
class BVChartSetPriceView : public kit::View {
    Q_OBJECT
public:
    explicit BVChartSetPriceView(QWidget* parent = nullptr);
    kit::Button* buyButton() const { return m_buyButton; }
    kit::Button* sellButton() const { return m_sellButton; }
    void updateButtonStyles();
    // A tap on the button of `tag` (0 buy, 1 sell).
    void buttonAction(int tag);
    // Runs after a choice; without one the screen holding the view closes.
    std::function<void()> completeBlock;

protected:
    void layoutSubviews() override;

private:
    void placeButtons();
    kit::Button* m_buyButton;
    kit::Button* m_sellButton;
};
