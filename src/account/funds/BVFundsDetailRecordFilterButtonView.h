#pragma once

#include "base/recordfilter/BVRecordFilterBar.h"

namespace kit { class Button; }

// Told which of the bar's panels a tap opens or closes, and whether to animate.
class BVFundsDetailRecordFilterButtonDelegate {
public:
    virtual ~BVFundsDetailRecordFilterButtonDelegate() = default;
    virtual void timeButtonAction(bool animated) = 0;
    virtual void orderButtonAction(bool animated) = 0;
};

// A funds record list's bar of two drop-down buttons: the date range ("近三个月") at the leading
// end and the status ("全部") in the middle, each arrow right of its title and the date range's
// content at the left of its frame in every language. The buttons keep the
// normal look of the theme they were made in; the bar owns no panel: its delegate shows and hides them.
class BVFundsDetailRecordFilterButtonView : public BVRecordFilterBar {
public:
    explicit BVFundsDetailRecordFilterButtonView(QWidget* parent = nullptr);

    BVFundsDetailRecordFilterButtonDelegate* delegate = nullptr;
    kit::Button* timeButton() const { return m_timeButton; }
    kit::Button* orderButton() const { return m_orderButton; }
    void layoutSubviews() override;

protected:
    void filterButtonTapped(int index, bool animated) override;
    virtual void timeButtonTapped(bool animated);
    virtual void orderButtonTapped(bool animated);

private:
    kit::Button* m_timeButton;
    kit::Button* m_orderButton;
};
