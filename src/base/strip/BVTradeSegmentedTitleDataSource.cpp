/*
 * Turns titles and strip-wide style settings into items that carry all a cell needs to draw
 * itself. makeItems runs refreshItem for each title, which settles the style, measures the text
 * and sets the current colour, zoom and stroke from the selection. After that, selectionChange and
 * transition work only on the values stored in two items, so they neither measure again nor ask
 * the configuration. The widths reported for layout also come from the stored text width.
 */
#include "base/strip/BVTradeSegmentedTitleDataSource.h"

#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

namespace {

// The default title font's size, a design length scaled to the screen width.
constexpr double kTradeTitleStripFont = 15;

// Mixes each channel on its own, alpha included: p 0 gives `a`, p 1 gives `b`, and alpha 1 towards
// 0.5 at p 0.5 gives 0.75.
QColor lerpColor(const QColor& a, const QColor& b, double p) {
    auto mix = [p](double x, double y) { return x + (y - x) * p; };
    return QColor::fromRgbF(float(mix(a.redF(), b.redF())), float(mix(a.greenF(), b.greenF())),
                            float(mix(a.blueF(), b.blueF())), float(mix(a.alphaF(), b.alphaF())));
}

} // namespace

BVTradeSegmentedTitleDataSource::BVTradeSegmentedTitleDataSource()
    : titleNormalFont(appFont(scaledToWidth(kTradeTitleStripFont))) {}

QFont BVTradeSegmentedTitleDataSource::normalFontAt(int index) const {
    if (configuration)
        if (auto f = configuration->normalFont(index)) return *f;
    return titleNormalFont;
}

// The closure replaces font measuring altogether and its result is not rounded. Otherwise the
// width is rounded up, 41.2 to 42; narrowing to float first drops tiny double noise that would
// push a whole width up by one.
double BVTradeSegmentedTitleDataSource::measure(const QString& text, int index) const {
    if (widthForTitleClosure) return widthForTitleClosure(text);
    return std::ceil(float(QFontMetricsF(normalFontAt(index)).horizontalAdvance(text)));
}

void BVTradeSegmentedTitleDataSource::refreshItem(BVSegmentedTitleItem& item, int i, int s) const {
    // An index without a title leaves the item as it was.
    if (i < 0 || i >= itemCount()) return;
    const auto* c = configuration;
    item.title = titles.at(i);
    item.numberOfLines = (c ? c->numberOfLines(i) : std::nullopt).value_or(titleNumberOfLines);
    item.isSelectedAnimable = isSelectedAnimable;
    item.normalColor = (c ? c->normalColor(i) : std::nullopt).value_or(titleNormalColor);
    item.selectedColor = (c ? c->selectedColor(i) : std::nullopt).value_or(titleSelectedColor);
    item.normalFont = normalFontAt(i);
    // The order is the per-index font, the strip's selected font, then this item's normal font,
    // which therefore has to be set first.
    item.selectedFont = (c ? c->selectedFont(i) : std::nullopt).value_or(titleSelectedFont.value_or(item.normalFont));
    // Room for the title in either font: a bolder selected title is not cut ("For...").
    item.textWidth = measure(item.title, i);
    // A width from the closure stands as given, whatever the selected font needs.
    if (!widthForTitleClosure)
        item.textWidth = std::max(item.textWidth, double(std::ceil(float(QFontMetricsF(item.selectedFont).horizontalAdvance(item.title)))));
    item.isZoomEnabled = isTitleZoomEnabled;
    item.isStrokeWidthEnabled = isTitleStrokeWidthEnabled;
    item.isMaskEnabled = isTitleMaskEnabled;
    item.normalZoomScale = 1;
    item.selectedZoomScale = titleSelectedZoomScale;
    item.selectedStrokeWidth = titleSelectedStrokeWidth;
    item.normalStrokeWidth = 0;
    const bool selected = i == s;
    item.isSelected = selected;
    item.currentColor = selected ? item.selectedColor : item.normalColor;
    item.currentZoomScale = selected ? titleSelectedZoomScale : 1;
    item.currentStrokeWidth = selected ? titleSelectedStrokeWidth : 0;
}

// An index outside the titles leaves no item selected. refreshItem is virtual, so a subclass's own
// filling runs here too.
std::vector<BVSegmentedTitleItem> BVTradeSegmentedTitleDataSource::makeItems(int selectedIndex) const {
    std::vector<BVSegmentedTitleItem> items(titles.size());
    for (int i = 0; i < itemCount(); ++i) refreshItem(items[i], i, selectedIndex);
    return items;
}

// The increment is added to fixed and automatic widths alike: with an increment of 10, a text
// width of 42 gives 52 and an itemWidth of 80 gives 90.
double BVTradeSegmentedTitleDataSource::widthForItem(const BVSegmentedTitleItem& item) const {
    return itemWidthIncrement + (itemWidth != automaticWidth ? itemWidth : item.textWidth);
}

// The selected item carries its zoom scale even while zoom is off, so the flag decides here: text
// 50 wide at 1.2 counts as 60 with zoom on and 50 with it off.
double BVTradeSegmentedTitleDataSource::contentWidth(const BVSegmentedTitleItem& item) const {
    return isTitleZoomEnabled ? item.textWidth * item.currentZoomScale : item.textWidth;
}

// `next` is written last, so passing the same item twice leaves it selected, with its
// indicatorRect cleared.
void BVTradeSegmentedTitleDataSource::selectionChange(BVSegmentedTitleItem& cur, BVSegmentedTitleItem& next) const {
    cur.isSelected = false;
    next.isSelected = true;
    cur.currentColor = cur.normalColor;
    cur.currentZoomScale = cur.normalZoomScale;
    cur.currentStrokeWidth = cur.normalStrokeWidth;
    cur.indicatorRect = QRectF();
    next.currentColor = next.selectedColor;
    next.currentZoomScale = next.selectedZoomScale;
    next.currentStrokeWidth = next.selectedStrokeWidth;
}

// At p 0 the left item looks selected, at p 1 the right one. With scales 1 and 1.2, p 0.25 gives
// 1.15 on the left and 1.05 on the right. Effects that are switched off keep their current values,
// and isSelected is left to selectionChange.
void BVTradeSegmentedTitleDataSource::transition(BVSegmentedTitleItem& l, BVSegmentedTitleItem& r, double p) const {
    if (!isItemTransitionEnabled) return;
    if (isTitleZoomEnabled) {
        l.currentZoomScale = std::lerp(l.selectedZoomScale, l.normalZoomScale, p);
        r.currentZoomScale = std::lerp(r.normalZoomScale, r.selectedZoomScale, p);
    }
    if (isTitleStrokeWidthEnabled) {
        l.currentStrokeWidth = std::lerp(l.selectedStrokeWidth, l.normalStrokeWidth, p);
        r.currentStrokeWidth = std::lerp(r.normalStrokeWidth, r.selectedStrokeWidth, p);
    }
    if (isTitleColorGradientEnabled) {
        l.currentColor = lerpColor(l.selectedColor, l.normalColor, p);
        r.currentColor = lerpColor(r.normalColor, r.selectedColor, p);
    }
}
