#pragma once

#include "base/recordfilter/BVDetailOrderFilterView.h"
#include "base/recordfilter/BVRecordFilterBar.h"
#include "kit/View.h"

#include <functional>

namespace kit {
class Button;
class Label;
} // namespace kit

// Told which panel a tap on a record page's bar opens or closes.
class BVRecordFilterButtonDelegate {
public:
    virtual ~BVRecordFilterButtonDelegate() = default;
    virtual void channelButtonTapped(bool animated) = 0;
    virtual void timeButtonTapped(bool animated) = 0;
    virtual void stateButtonTapped(bool animated) = 0;
};

// The filter bar of the deposit records ("入金", "近三个月", "状态") and, without the channel, of
// the withdrawal records ("近三个月", "状态"): the first button 24 in from the leading edge, the
// second centred, the deposit bar's third 24 in from the trailing edge.
class BVRecordFilterButtonView : public BVRecordFilterBar {
    Q_OBJECT
public:
    explicit BVRecordFilterButtonView(bool withChannel, QWidget* parent = nullptr);

    BVRecordFilterButtonDelegate* delegate = nullptr;
    kit::Button* channelButton() const { return m_channelButton; }
    kit::Button* timeButton() const { return m_timeButton; }
    kit::Button* stateButton() const { return m_stateButton; }
    // The channel panel closed itself with `title`, the chosen channel's name, or "" when it was
    // dismissed without a choice: a choice becomes the channel button's title and offers the
    // status button only for "入金" (bonuses and commissions have no status); "" leaves both.
    void updateChannelButton(bool isSelected, const QString& title);
    void layoutSubviews() override;

protected:
    void filterButtonTapped(int index, bool animated) override;

private:
    kit::Button* m_channelButton = nullptr;
    kit::Button* m_timeButton;
    kit::Button* m_stateButton;
};
