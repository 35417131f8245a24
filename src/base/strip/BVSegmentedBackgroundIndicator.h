#pragma once

class BVSegmentedTitleView;

// Dresses a title strip's pill behind the selected title: scaled 28 high, the accent colour at
// alpha 0.3, corner radius 6, as wide as the title plus `widthIncrement` (points, may be negative)
// and moved down by `verticalOffset` points.
void makeSegmentedBackgroundIndicator(BVSegmentedTitleView* bar, double widthIncrement, double verticalOffset = 0);
