#pragma once

#include "kit/View.h"
#include "kit/theme/Theme.h"
#include "rx/DisposeBag.h"

namespace kit {
class SegmentedControl;
}

// The seven chart periods on a segmented bar with a pill behind the chosen title, as the small
// charts of the order form and the position and pending-order details show them. It opens on the
// stored period, follows a period chosen on the landscape screen, and a tap chooses the period
// for every chart of the app (BVKLinePeriods::selectPeriod, announced as "kLineTimePeriod" from the bar); the
// pill slides to a tapped period over 0.3 s.
class BVPeriodSegmentedView : public kit::View {
    Q_OBJECT
public:
    explicit BVPeriodSegmentedView(const kit::ColorPicker& background, QWidget* parent = nullptr);
    kit::SegmentedControl* segmentedView() const { return m_segmentedView; }

private:
    void showStoredIndex();
    // Slides the pill from the period shown before to `index`, the titles blending on the way.
    void slideTo(int index);
    kit::SegmentedControl* m_segmentedView = nullptr;
    int m_shownIndex = -1;
    rx::DisposeBag m_bag;
};
