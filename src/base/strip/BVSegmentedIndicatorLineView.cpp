/*
 * Places and moves the line that marks the selected title. refreshState sets colour, corners and
 * the whole frame from an item's rectangle; contentScrolled and selectItem then change only x and
 * width, taking y and height from the current frame. So refreshState has to run first, and again
 * after a change of height, position or vertical offset. All three get the width from widthFor and
 * subtract leadingShift from x.
 */
#include "base/strip/BVSegmentedIndicatorLineView.h"

#include "base/display/ScreenMetrics.h"
#include "foundation/palette/TextColors.h"
#include "kit/anim/Animate.h"

#include <cmath>

namespace {

// Design lengths of the line under the selected title, scaled to the screen width where used.
struct LineIndicatorStyle {
    double leadingShift = 12;  // the line left of its title's centre
    double width = 16;         // of the app's line
    double height = 4;
    double cornerRadius = 2;
    double bottomOffset = 6;   // above the row's bottom
};
constexpr LineIndicatorStyle kLineIndicator{};

} // namespace

BVSegmentedIndicatorLineView::BVSegmentedIndicatorLineView(QWidget* parent)
    : kit::View(parent), leadingShift(scaledToWidth(kLineIndicator.leadingShift)) {
    setUserInteractionEnabled(false);
}

double BVSegmentedIndicatorLineView::widthFor(const QRectF&, double contentWidth) const {
    return indicatorWidth == automatic ? contentWidth : indicatorWidth;
}

void BVSegmentedIndicatorLineView::refreshState(const QRectF& r, double c) {
    setBackgroundColor(indicatorColor);
    // The height is resolved first because an automatic corner radius is half of it.
    const double h = indicatorHeight == automatic ? r.height() : indicatorHeight;
    setCornerRadius(indicatorCornerRadius == automatic ? h / 2 : indicatorCornerRadius);
    const double w = widthFor(r, c);
    const double x = r.x() + (r.width() - w) / 2 - leadingShift;
    double y = 0;
    // A positive offset moves the line down from the top or the centre, but up from the bottom.
    switch (indicatorPosition) {
    case BVSegmentedIndicatorPosition::top: y = verticalOffset; break;
    case BVSegmentedIndicatorPosition::bottom: y = r.height() - h - verticalOffset; break;
    case BVSegmentedIndicatorPosition::center: y = (r.height() - h) / 2 + verticalOffset; break;
    }
    setFrame({x, y, w, h});
}

// Here p is the share of the way from the left item to the right one. At 0 the frame stays as it
// is.
void BVSegmentedIndicatorLineView::contentScrolled(const QRectF& L, double cL, const QRectF& R, double cR, double p) {
    if (p == 0 || !isScrollEnabled) return;
    const double wL = widthFor(L, cL), wR = widthFor(R, cR);
    const double xL = L.x() + (L.width() - wL) / 2, xR = R.x() + (R.width() - wR) / 2;
    double x = 0, w = 0;
    // Progress through the second half of the swipe: p of 0.5 gives 0, 0.75 gives 0.5, 1 gives 1.
    const double q = 2 * (p - 0.5);
    switch (lineStyle) {
    case BVSegmentedLineStyle::plain:
        x = std::lerp(xL, xR, p);
        w = indicatorWidth == automatic ? std::lerp(wL, wR, p) : wL;
        break;
    case BVSegmentedLineStyle::lengthen: {
        const double m = xR - xL + wR;
        if (p <= 0.5) {
            x = xL;
            w = std::lerp(wL, m, 2 * p);
        } else {
            x = std::lerp(xL, xR, q);
            w = std::lerp(m, wR, q);
        }
        break;
    }
    case BVSegmentedLineStyle::lengthenOffset: {
        // As above, but at half way both ends stop short by the offset: with 10, the same lines
        // give 96 wide at 10.
        const double o = lineScrollOffsetX, m = xR - xL + wR - 2 * o;
        if (p <= 0.5) {
            x = std::lerp(xL, xL + o, 2 * p);
            w = std::lerp(wL, m, 2 * p);
        } else {
            x = std::lerp(xL + o, xR, q);
            w = std::lerp(m, wR, q);
        }
        break;
    }
    }
    QRectF f = frame();
    setFrame({x - leadingShift, f.y(), w, f.height()});
}

void BVSegmentedIndicatorLineView::selectItem(const QRectF& r, double c, BVSegmentedSelectionType type) {
    const double w = widthFor(r, c);
    const QRectF f = frame();
    const QRectF target(r.x() + (r.width() - w) / 2 - leadingShift, f.y(), w, f.height());
    // A selection that comes from scrolling is set at once, as is every selection when
    // isScrollEnabled is off.
    if (isScrollEnabled && type != BVSegmentedSelectionType::scroll) {
        kit::animate(scrollAnimationDuration, 0, kit::AnimationOptions{kit::AnimationCurve::EaseOut},
                     [this, target] { setFrame(target); });
    } else {
        setFrame(target);
    }
}

#include "moc_BVSegmentedIndicatorLineView.cpp"

BVSegmentedIndicatorLineView* makeSegmentedLineIndicator() {
    auto* line = new BVSegmentedIndicatorLineView;
    line->lineStyle = BVSegmentedLineStyle::lengthen;
    line->indicatorColor = GlobalPicker::themeBlueColor();
    line->indicatorWidth = scaledToWidth(kLineIndicator.width);
    line->indicatorHeight = scaledToWidth(kLineIndicator.height);
    line->indicatorCornerRadius = scaledToWidth(kLineIndicator.cornerRadius);
    // Measured from the bottom, the default position: at scale 1 in an item 40 high, y is 40 - 4 -
    // 6 = 30.
    line->verticalOffset = scaledToWidth(kLineIndicator.bottomOffset);
    return line;
}
