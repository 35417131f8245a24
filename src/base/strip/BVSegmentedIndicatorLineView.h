#pragma once

#include "base/palette/BasePalette.h"
#include "kit/View.h"

enum class BVSegmentedIndicatorPosition { top, bottom, center };
enum class BVSegmentedLineStyle { plain = 0, lengthen = 1, lengthenOffset = 2 };
enum class BVSegmentedSelectionType { click, code, scroll };

// The line under the selected title of a strip. It sits `leadingShift` (12 design points, scaled)
// left of the item's centre, follows swipes in one of three styles and moves on selection.
class BVSegmentedIndicatorLineView : public kit::View {
    Q_OBJECT
public:
    static constexpr double automatic = -1;

    explicit BVSegmentedIndicatorLineView(QWidget* parent = nullptr);

    double indicatorWidth = automatic;  // automatic: the item's content width
    double indicatorHeight = 3;
    QColor indicatorColor = GlobalPicker::stripDefaultMark();
    double indicatorCornerRadius = automatic; // automatic: half the height
    BVSegmentedIndicatorPosition indicatorPosition = BVSegmentedIndicatorPosition::bottom;
    double verticalOffset = 0;
    bool isScrollEnabled = true;
    double scrollAnimationDuration = 0.25;
    BVSegmentedLineStyle lineStyle = BVSegmentedLineStyle::plain;
    double lineScrollOffsetX = 10;
    double leadingShift; // scaledToWidth(12)

    double widthFor(const QRectF& itemRect, double contentWidth) const;
    // The three calls of the strip: lay out for the selected item, follow a swipe between two
    // items, and move to a newly selected item.
    void refreshState(const QRectF& itemRect, double contentWidth);
    void contentScrolled(const QRectF& left, double leftContentWidth, const QRectF& right, double rightContentWidth,
                         double percent);
    void selectItem(const QRectF& itemRect, double contentWidth, BVSegmentedSelectionType type);
};

// The underline of the home tab's and the earnings screens' titles: 16 by 4 design points in the
// accent blue, rounded by 2, 6 above the bar's bottom, stretching towards the next title on a swipe.
BVSegmentedIndicatorLineView* makeSegmentedLineIndicator();
