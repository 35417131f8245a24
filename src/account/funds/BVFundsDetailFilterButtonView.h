#pragma once

#include "base/recordfilter/BVRecordFilterBar.h"

namespace kit { class Button; }

// Told which panel a tap on the funds changes bar opens or closes, and whether to animate.
class BVFundsDetailFilterButtonDelegate {
public:
    virtual ~BVFundsDetailFilterButtonDelegate() = default;
    virtual void fundsTypeButtonTapped(bool animated) = 0;
    virtual void fundsTimeButtonTapped(bool animated) = 0;
};

// The funds changes page's filter bar: the type ("全部") at the leading end and the date range
// ("近三个月") in the middle.
class BVFundsDetailFilterButtonView : public BVRecordFilterBar {
    Q_OBJECT
public:
    explicit BVFundsDetailFilterButtonView(QWidget* parent = nullptr);

    BVFundsDetailFilterButtonDelegate* delegate = nullptr;
    kit::Button* orderButton() const { return m_orderButton; }
    kit::Button* timeButton() const { return m_timeButton; }
    void layoutSubviews() override;

protected:
    void filterButtonTapped(int index, bool animated) override;

private:
    kit::Button* m_orderButton;
    kit::Button* m_timeButton;
};
