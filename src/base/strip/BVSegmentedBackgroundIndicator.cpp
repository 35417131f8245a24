#include "base/strip/BVSegmentedBackgroundIndicator.h"

#include "base/palette/BasePalette.h"
#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "base/strip/BVSegmentedTitleView.h"
#include "foundation/GlobalPicker.h"
#include "kit/Color.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/theme/Theme.h"

void makeSegmentedBackgroundIndicator(BVSegmentedTitleView* bar, double widthIncrement, double verticalOffset) {
    kit::View* pill = bar->indicator();
    pill->setBackgroundColor(GlobalPicker::segmentedPill());
    pill->setCornerRadius(6);
    bar->indicatorHeight = scaledToWidth(28);
    bar->indicatorVerticalOffset = verticalOffset;
    bar->indicatorWidthIncrement = widthIncrement;
    bar->layoutSubviews();
}

BVSegmentedTitleView* addTopPillTitleStrip(kit::View* parent, const QStringList& titles, double widthIncrement) {
    auto* bar = new BVSegmentedTitleView;
    parent->addSubview(bar);
    bar->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().trailing().top().equalToSuperview();
        make.height().equalTo(scaledToWidth(40));
    });
    kit::themeBackgroundColor(bar, GlobalPicker::themeBackgroundPage());
    BVHomeSegmentedTitleDataSource& source = bar->dataSource();
    source.titles = titles;
    source.itemSpacing = scaledToWidth(12);
    source.titleNormalFont = appFont(scaledToWidth(13));
    source.titleSelectedFont = appFont(scaledToWidth(13), kit::FontWeight::Semibold);
    source.titleSelectedColor = GlobalPicker::themeBlueColor();
    source.isTitleColorGradientEnabled = true;
    bar->setContentEdgeInsetLeft(scaledToWidth(12));
    makeSegmentedBackgroundIndicator(bar, widthIncrement, -scaledToWidth(6));
    kit::Theme::bind(bar, QStringLiteral("titles"), [bar](int theme) {
        bar->dataSource().titleNormalColor = GlobalPicker::themeTextSegmentIdle().at(theme);
        bar->reloadData();
    });
    return bar;
}
