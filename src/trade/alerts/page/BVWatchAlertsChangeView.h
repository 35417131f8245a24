#pragma once

#include "kit/View.h"
#include "rx/BehaviorRelay.h"

#include <functional>

namespace kit {
class Button;
class Label;
class Switch;
} // namespace kit

// One condition row of the market-watch card: title, explanation and switch.
class BVWatchAlertsSetView : public kit::View {
    Q_OBJECT
public:
    explicit BVWatchAlertsSetView(QWidget* parent = nullptr);
    kit::Label* titleLabel;
    kit::Label* subTitleLabel;
    kit::Switch* offSwitch;
    std::function<void(bool)> selectState;  // the user's toggles only
};

// The market-watch tab's card: the watched side and the two conditions. Only the user's taps and
// toggles reach the relays; the screen shows the view model's state without touching them.
class BVWatchAlertsChangeView : public kit::View {
    Q_OBJECT
public:
    explicit BVWatchAlertsChangeView(QWidget* parent = nullptr);

    rx::BehaviorRelay<int> priceType{1};
    rx::BehaviorRelay<bool> riseIsOpen{false};
    rx::BehaviorRelay<bool> priceIsOpen{false};

    kit::Button* sellButton() const { return m_sellButton; }
    kit::Button* buyButton() const { return m_buyButton; }
    BVWatchAlertsSetView* fiveView() const { return m_fiveView; }
    BVWatchAlertsSetView* twoDaysView() const { return m_twoDaysView; }

    void buttonAction(kit::Button* sender);
    void updateSideButtons(bool isSell);

private:
    kit::Button* m_sellButton;
    kit::Button* m_buyButton;
    BVWatchAlertsSetView* m_fiveView;
    BVWatchAlertsSetView* m_twoDaysView;
};
