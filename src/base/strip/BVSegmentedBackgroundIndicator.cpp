/*
 * Builds a title strip with a coloured pill behind the selected title. One function dresses the
 * indicator of any strip it is given; the other creates a strip at the top of a parent, fills its
 * data source and then calls the first. Sizes pass through scaledToWidth, except the corner radius
 * and the two values a caller hands in.
 */
#include "base/strip/BVSegmentedBackgroundIndicator.h"

#include "base/palette/BasePalette.h"
#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "base/strip/BVSegmentedTitleView.h"
#include "kit/Color.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/theme/Theme.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

namespace {

// Design lengths of the pill strip, scaled to the screen width where used.
struct PillStripStyle {
    double pillHeight = 28;
    double pillLift = 6;      // the pill raised above the row's centre
    double barHeight = 40;
    double itemSpacing = 12;
    double leadingInset = 12;
    double titleFont = 13;
};
constexpr PillStripStyle kPillStrip{};

// Unscaled: the pill's corner radius.
constexpr double kPillCornerRadius = 6;

} // namespace

void makeSegmentedBackgroundIndicator(BVSegmentedTitleView* bar, double widthIncrement, double verticalOffset) {
    kit::View* pill = bar->indicator();
    pill->setBackgroundColor(GlobalPicker::segmentedPill());
    pill->setCornerRadius(kPillCornerRadius);
    // These fields are plain values the strip reads when it lays out, so the layout call comes
    // last.
    bar->indicatorHeight = scaledToWidth(kPillStrip.pillHeight);
    bar->indicatorVerticalOffset = verticalOffset;
    bar->indicatorWidthIncrement = widthIncrement;
    bar->layoutSubviews();
}

BVSegmentedTitleView* addTopPillTitleStrip(kit::View* parent, const QStringList& titles, double widthIncrement) {
    auto* bar = new BVSegmentedTitleView;
    parent->addSubview(bar);
    bar->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().trailing().top().equalToSuperview();
        make.height().equalTo(scaledToWidth(kPillStrip.barHeight));
    });
    kit::themeBackgroundColor(bar, GlobalPicker::themeBackgroundPage());
    // A reference, so the writes below land in the strip's own data source.
    BVHomeSegmentedTitleDataSource& source = bar->dataSource();
    source.titles = titles;
    source.itemSpacing = scaledToWidth(kPillStrip.itemSpacing);
    source.titleNormalFont = appFont(scaledToWidth(kPillStrip.titleFont));
    source.titleSelectedFont = appFont(scaledToWidth(kPillStrip.titleFont), kit::FontWeight::Semibold);
    source.titleSelectedColor = GlobalPicker::themeBlueColor();
    source.isTitleColorGradientEnabled = true;
    bar->setContentEdgeInsetLeft(scaledToWidth(kPillStrip.leadingInset));
    // Negative moves up: at scale 1 a centred 28-high pill in a 40-high bar starts at 6, and the
    // lift of 6 brings it to 0.
    makeSegmentedBackgroundIndicator(bar, widthIncrement, -scaledToWidth(kPillStrip.pillLift));
    // The data source holds one resolved colour, so it is picked again for the given theme and the
    // items reloaded to take it.
    kit::Theme::bind(bar, QStringLiteral("titles"), [bar](int theme) {
        bar->dataSource().titleNormalColor = GlobalPicker::themeTextSegmentIdle().at(theme);
        bar->reloadData();
    });
    return bar;
}
