/*
 * Extends the title data source with a count badge per item. refreshItem lets the base class fill
 * the title, adds the badge, then replaces the item's width with one that has room for both.
 */
#include "base/strip/BVSegmentedNumberDataSource.h"

#include "base/display/ScreenMetrics.h"

namespace {

// The gap between a title and its badge, a design length scaled to the screen width.
constexpr double kNumberStripBadgeGap = 12;
// Unscaled: the point sizes of the default title and badge fonts.
constexpr double kNumberStripTitlePointSize = 15;
constexpr double kNumberStripBadgePointSize = 11;

} // namespace

// The gap is scaled once, here; the field keeps that value afterwards.
BVSegmentedNumberDataSource::BVSegmentedNumberDataSource() : badgeGap(scaledToWidth(kNumberStripBadgeGap)) {
    titleNormalFont = QFont();
    titleNormalFont.setPointSizeF(kNumberStripTitlePointSize);
    numberFont = QFont();
    numberFont.setPointSizeF(kNumberStripBadgePointSize);
}

void BVSegmentedNumberDataSource::refreshItem(BVSegmentedTitleItem& item, int i, int s) const {
    if (i < 0 || i >= itemCount()) return;
    BVTradeSegmentedTitleDataSource::refreshItem(item, i, s);
    fillBadge(item, i);
    // Needs the title and number set above. A title of 60 and digits of 20 with a gap of 12 give
    // 92.
    item.textWidth = measure(item.title, i) + measure(QString::number(item.number), i) + badgeGap;
}

// A title beyond the end of `numbers` gets a badge with 0. The index must not be negative;
// refreshItem checks that before calling.
void BVSegmentedNumberDataSource::fillBadge(BVSegmentedTitleItem& item, int i) const {
    const int number = i < int(numbers.size()) ? numbers[i] : 0;
    item.hasBadge = true;
    item.number = number;
    item.numberString = numberStringFormatterClosure ? numberStringFormatterClosure(number) : QString::number(number);
    item.numberTextColor = numberTextColor;
    item.numberBackgroundColor = numberBackgroundColor;
    item.numberOffset = numberOffset;
    item.numberWidthIncrement = numberWidthIncrement;
    item.numberHeight = numberHeight;
    item.numberFont = numberFont;
}
