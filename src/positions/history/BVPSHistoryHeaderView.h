#pragma once

#include "kit/View.h"

namespace kit { class Button; }

// Told of the filter bar's button taps that passed its throttle.
class BVPSHistoryHeaderViewDelegate {
public:
    virtual ~BVPSHistoryHeaderViewDelegate() = default;
    virtual void historyHeaderTimeTapped(bool animated) = 0;
    virtual void historyHeaderOrderTapped(bool animated) = 0;
    virtual void historyHeaderBreedTapped(bool animated) = 0;
};

// The history's filter bar: date range, order and instrument. A selected button's panel is open;
// taps pass at most once per 500 ms (the first at once, the latest at the end).
class BVPSHistoryHeaderView : public kit::View {
    Q_OBJECT
public:
    explicit BVPSHistoryHeaderView(QWidget* parent = nullptr);

    BVPSHistoryHeaderViewDelegate* delegate = nullptr;
    bool isOpen = false;

    kit::Button* timeButton() const { return m_timeButton; }
    kit::Button* orderButton() const { return m_orderButton; }
    kit::Button* breedButton() const { return m_breedButton; }
    // The instrument button's title ("品种" for an empty one) and selection; the bar is closed.
    void setBreedTitle(bool selected, const QString& title);
    // Every button deselected; no panel open.
    void closeAll();
    // What a tap that passed the throttle does to `button`.
    void tapped(kit::Button* button);

    void layoutSubviews() override;

private:
    kit::Button* m_timeButton;
    kit::Button* m_orderButton;
    kit::Button* m_breedButton;
};
