#pragma once

#include "base/recordfilter/BVRecordFilterBar.h"

namespace kit { class Button; }

// Told of the filter bar's button taps that passed its throttle.
class BVPSHistoryHeaderViewDelegate {
public:
    virtual ~BVPSHistoryHeaderViewDelegate() = default;
    virtual void historyHeaderTimeTapped(bool animated) = 0;
    virtual void historyHeaderOrderTapped(bool animated) = 0;
    virtual void historyHeaderBreedTapped(bool animated) = 0;
};

// The history's filter bar: date range, order and instrument.
class BVPSHistoryHeaderView : public BVRecordFilterBar {
    Q_OBJECT
public:
    explicit BVPSHistoryHeaderView(QWidget* parent = nullptr);

    BVPSHistoryHeaderViewDelegate* delegate = nullptr;

    kit::Button* timeButton() const { return m_timeButton; }
    kit::Button* orderButton() const { return m_orderButton; }
    kit::Button* breedButton() const { return m_breedButton; }
    // The instrument button's title ("品种" for an empty one) and selection; the bar is closed.
    void setBreedTitle(bool selected, const QString& title);

    void layoutSubviews() override;

protected:
    void filterButtonTapped(int index, bool animated) override;

private:
    kit::Button* m_timeButton;
    kit::Button* m_orderButton;
    kit::Button* m_breedButton;
};
