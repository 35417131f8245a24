#pragma once

#include "base/recordfilter/BVRecordFilterBar.h"

#include <QString>

namespace kit { class Button; }

// Told which panel a tap on a date range / order / instrument bar opens or closes, and whether to
// animate. A bar without the instrument button never calls breedButtonTapped().
class BVRecordTimeOrderBarDelegate {
public:
    virtual ~BVRecordTimeOrderBarDelegate() = default;
    virtual void timeButtonTapped(bool animated) = 0;
    virtual void orderButtonTapped(bool animated) = 0;
    virtual void breedButtonTapped(bool) {}
};

// A record list's filter bar, in reading order: the date range ("近三个月") at the leading edge,
// the orders (`orderTitle`) in the middle and, when asked for, the instrument ("品种") at the
// trailing edge. It owns no panel: its delegate shows and hides them.
class BVRecordTimeOrderBar : public BVRecordFilterBar {
    Q_OBJECT
public:
    struct Style {
        QString orderTitle = QStringLiteral("订单");  // a source text
        bool withBreed = true;
        // False keeps the buttons' normal look of the theme at creation.
        bool followsTheme = true;
        // True puts each arrow after its title in the reading direction, else right of it.
        bool arrowFollowsReading = false;
    };
    explicit BVRecordTimeOrderBar(QWidget* parent = nullptr);  // the default style
    explicit BVRecordTimeOrderBar(const Style& style, QWidget* parent = nullptr);

    BVRecordTimeOrderBarDelegate* delegate = nullptr;
    kit::Button* timeButton() const { return m_timeButton; }
    kit::Button* orderButton() const { return m_orderButton; }
    kit::Button* breedButton() const { return m_breedButton; }  // null without one
    // The instrument panel closed: the button shows `title`, or "品种" without one, and is
    // selected as told; the bar closes.
    void updateBreedButton(bool isSelected, const QString& title);
    void layoutSubviews() override;

protected:
    void filterButtonTapped(int index, bool animated) override;

    kit::Button* m_timeButton;
    kit::Button* m_orderButton;
    kit::Button* m_breedButton = nullptr;
};
