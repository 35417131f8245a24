#pragma once

#include <QStringList>

class BVSegmentedTitleView;
namespace kit {
class View;
}

// Dresses a title strip's pill behind the selected title: scaled 28 high, the accent colour at
// alpha 0.3, corner radius 6, as wide as the title plus `widthIncrement` (points, may be negative)
// and moved down by `verticalOffset` points.
void makeSegmentedBackgroundIndicator(BVSegmentedTitleView* bar, double widthIncrement, double verticalOffset = 0);

// Adds a strip of `titles` across the top of `parent`, scaled 40 high on the page background:
// 13-point titles 12 apart from 12 in, the selected one semibold in the accent colour over a pill
// (as above, `widthIncrement` wider and scaled 6 up), the others in the theme's strong text at
// alpha 0.8, following theme switches. The owner sets `onSelect`.
BVSegmentedTitleView* addTopPillTitleStrip(kit::View* parent, const QStringList& titles, double widthIncrement);
