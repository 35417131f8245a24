#include "base/strip/BVSegmentedBackgroundIndicator.h"

#include "base/ScreenMetrics.h"
#include "base/strip/BVSegmentedTitleView.h"
#include "foundation/GlobalPicker.h"
#include "kit/Color.h"

void makeSegmentedBackgroundIndicator(BVSegmentedTitleView* bar, double widthIncrement, double verticalOffset) {
    kit::View* pill = bar->indicator();
    pill->setBackgroundColor(kit::withAlpha(GlobalPicker::themeBlueColor(), 0.3));
    pill->setCornerRadius(6);
    bar->indicatorHeight = scaledToWidth(28);
    bar->indicatorVerticalOffset = verticalOffset;
    bar->indicatorWidthIncrement = widthIncrement;
    bar->layoutSubviews();
}
