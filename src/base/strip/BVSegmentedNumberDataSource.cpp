#include "base/strip/BVSegmentedNumberDataSource.h"

#include "base/display/ScreenMetrics.h"

BVSegmentedNumberDataSource::BVSegmentedNumberDataSource() : badgeGap(scaledToWidth(12)) {
    titleNormalFont = QFont();
    titleNormalFont.setPointSizeF(15);
    numberFont = QFont();
    numberFont.setPointSizeF(11);
}

void BVSegmentedNumberDataSource::refreshItem(BVSegmentedTitleItem& item, int i, int s) const {
    if (i < 0 || i >= itemCount()) return;
    BVTradeSegmentedTitleDataSource::refreshItem(item, i, s);
    fillBadge(item, i);
    item.textWidth = measure(item.title, i) + measure(QString::number(item.number), i) + badgeGap;
}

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
