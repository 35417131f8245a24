#pragma once

#include "base/strip/BVTradeSegmentedTitleDataSource.h"
#include "base/palette/BasePalette.h"
#include "foundation/palette/TextColors.h"

// A title strip whose items carry a count badge.
class BVSegmentedNumberDataSource : public BVTradeSegmentedTitleDataSource {
public:
    BVSegmentedNumberDataSource();

    std::vector<int> numbers;
    double numberWidthIncrement = 10;
    QColor numberBackgroundColor = GlobalPicker::stripDefaultMark();
    QColor numberTextColor = GlobalPicker::textOnAccent();
    QFont numberFont;
    QPointF numberOffset;
    std::function<QString(int)> numberStringFormatterClosure;
    double numberHeight = 14;
    // The gap between title and badge: 12 design points, scaled to the screen.
    double badgeGap;

    void refreshItem(BVSegmentedTitleItem& item, int index, int selectedIndex) const override;

protected:
    // Marks `item` as a number item and gives it the badge of title `index` with the settings above.
    void fillBadge(BVSegmentedTitleItem& item, int index) const;
};
