#include "home/calendar/featured/BVCalendarEconomyCell.h"

#include "base/display/DesignValues.h"
#include "base/display/ScreenMetrics.h"
#include "base/text/AppFont.h"
#include "base/display/RightToLeft.h"
#include "base/button/ButtonLayout.h"
#include "home/calendar/featured/BVCalendarEconomyItemCell.h"
#include "home/calendar/featured/BVCalendarFeaturedParts.h"
#include "home/calendar/days/BVCalendarStateView.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/gesture/Gestures.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/layout/LeadingPlacer.h"
#include "kit/scroll/ScrollView.h"
#include "kit/theme/Theme.h"
#include "sys/Localization.h"
#include "foundation/palette/StateColors.h"
#include "foundation/palette/SurfaceColors.h"

#include <algorithm>

using namespace BVCalendarFeaturedParts;

namespace {

// Design lengths of an economy's row, scaled where used.
struct EconomyRowStyle {
    double flag = 14;
    double flagRadius = 8;
    double nameFont = Design::captionFont;
    double nameGap = 6;          // between the flag and the name
    double moreFont = Design::captionFont;
    double moreArrowGap = 6;     // between the more button's title and its arrow
    double moreReachX = 16;      // the more button's hit area to its sides
    // The grid of releases: its top in the cell, what a tile's width leaves of the screen's (two
    // tiles a row), a tile's height, the gap between tiles and the room under the last row.
    double gridTop = 50;
    double gridLess = 66;
    double tileHeight = 86;
    double tileGap = 10;
    double gridBottom = 16;
};
constexpr EconomyRowStyle kEconomyRow{};

// Unscaled: the more button's hit area above and below it, the trim off a tile's width.
constexpr double kMoreReachY = 10;
constexpr double kTileWidthTrim = 1;

} // namespace

BVCalendarEconomyCell::BVCalendarEconomyCell(const QString& identifier, QWidget* parent) : kit::CollectionViewCell(identifier, parent) {
    kit::View* content = contentView();
    kit::themeBackgroundColor(content, GlobalPicker::themeBackgroundElevated());
    const double side = scaledToWidth(kFeaturedSide);
    m_flag = new kit::ImageView;
    m_flag->setClipsToBounds(true);
    m_flag->setCornerRadius(scaledToWidth(kEconomyRow.flagRadius));
    content->addSubview(m_flag);
    m_flag->makeConstraints([side](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(side);
        make.top().equalToSuperview().offset(side);
        make.width().height().equalTo(scaledToWidth(kEconomyRow.flag));
    });
    m_name = featuredLabel(content, kEconomyRow.nameFont);
    m_name->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().equalTo(m_flag->anchors().trailing()).offset(scaledToWidth(kEconomyRow.nameGap));
        make.centerY().equalTo(m_flag->anchors().centerY());
    });
    m_more = new kit::Button(sys::localized(QStringLiteral("更多")));
    m_more->titleLabel()->setFont(appFont(scaledToWidth(kEconomyRow.moreFont)));
    m_more->setTitleColor(GlobalPicker::inactiveGrey());
    // The arrow points to the trailing side.
    m_more->setImage(kit::Image::named(QStringLiteral("home_right")).imageFlippedForRightToLeftLayoutDirection());
    layoutImage(m_more, ButtonImagePosition::right, scaledToWidth(kEconomyRow.moreArrowGap));
    setHitAreaInsets(m_more, {kMoreReachY, scaledToWidth(kEconomyRow.moreReachX), kMoreReachY, scaledToWidth(kEconomyRow.moreReachX)});
    content->addSubview(m_more);
    // The spacing between title and arrow widens the button beyond its content.
    const double moreWidth = m_more->intrinsicContentSize().width() + scaledToWidth(kEconomyRow.moreArrowGap);
    m_more->makeConstraints([this, side, moreWidth](kit::ConstraintMaker& make) {
        make.trailing().equalToSuperview().offset(-side);
        make.centerY().equalTo(m_flag->anchors().centerY());
        make.width().equalTo(moreWidth);
    });
    m_more->addAction(kit::ControlEvent::TouchUpInside, [this] {
        if (onMore) onMore(m_model);
    });
    m_strip = new kit::ScrollView;
    m_strip->setShowsHorizontalScrollIndicator(false);
    m_strip->setShowsVerticalScrollIndicator(false);
    m_strip->setBounces(false);
    content->addSubview(m_strip);
    m_strip->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().trailing().bottom().equalToSuperview();
        make.top().equalToSuperview().offset(scaledToWidth(kEconomyRow.gridTop));
    });
    m_line = featuredSeparator(content);
}

void BVCalendarEconomyCell::configure(const BVCalendarEconomyModel& model) {
    m_model = model;
    m_flag->setImage(calendarFlag(model.countryCode));
    m_name->setText(model.countryName);
    qDeleteAll(m_tiles);
    m_tiles.clear();
    for (int i = 0; i < model.list.size(); ++i) {
        auto* tile = new BVCalendarEconomyItemCell;
        tile->configure(model.list.at(i));
        m_strip->addSubview(tile);
        auto* tap = new kit::TapGestureRecognizer;
        const BVCalendarFeaturedMainItemModel item = model.list.at(i);
        tap->addAction([this, item](kit::GestureRecognizer*) {
            if (onTile) onTile(item);
        });
        tile->addGestureRecognizer(tap);
        m_tiles.append(tile);
    }
    m_strip->setContentOffset({0, 0});
    setNeedsLayout();
}

void BVCalendarEconomyCell::layoutSubviews() {
    kit::CollectionViewCell::layoutSubviews();
    m_strip->layoutIfNeeded();
    // Two columns from the leading side, further rows scrolled to inside the cell.
    const EconomyRowStyle& s = kEconomyRow;
    const double width = std::max(0.0, (screenWidth() - scaledToWidth(s.gridLess)) * 0.5 - kTileWidthTrim);
    const double height = scaledToWidth(s.tileHeight), gap = scaledToWidth(s.tileGap), side = scaledToWidth(kFeaturedSide);
    const double gridWidth = m_strip->bounds().width();
    const kit::LeadingPlacer place{gridWidth, isInterfaceRightToLeft()};
    for (int i = 0; i < m_tiles.size(); ++i)
        place(m_tiles[i], side + (i % 2) * (width + gap), (i / 2) * (height + gap), width, height);
    const qsizetype rows = (m_tiles.size() + 1) / 2;
    const double contentHeight = rows == 0 ? 0 : rows * (height + gap) - gap + scaledToWidth(s.gridBottom);
    m_strip->setContentSize({gridWidth, std::max(contentHeight, m_strip->bounds().height())});
}

#include "moc_BVCalendarEconomyCell.cpp"
