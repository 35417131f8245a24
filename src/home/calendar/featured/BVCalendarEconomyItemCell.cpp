/*
 * Lays out and fills one release tile: the title hangs from the top, while the value and the date
 * stand on a common distance from the bottom at opposite sides. Views and constraints are made
 * once in the constructor, and configure only changes texts. The tile sets no size of its own; the
 * economy cell that creates it places it with a fixed width and height.
 */
#include "home/calendar/featured/BVCalendarEconomyItemCell.h"

#include "base/display/DesignValues.h"
#include "base/display/ScreenMetrics.h"
#include "foundation/formatting/DateText.h"
#include "home/calendar/featured/BVCalendarFeaturedParts.h"
#include "home/palette/HomePalette.h"
#include "kit/text/Label.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/theme/Theme.h"

using namespace BVCalendarFeaturedParts;

namespace {

// Design lengths of an economy's release tile, scaled where used.
struct EconomyTileStyle {
    double side = 12;            // the texts from the tile's sides and the title from its top
    double bottom = 14;          // the date and the value above the tile's bottom
    double titleFont = 13;
    double timeFont = Design::captionFont;
    double actualFont = Design::bodyFont;
};
constexpr EconomyTileStyle kEconomyTile{};

// Unscaled: the tile's corners.
constexpr double kEconomyTileRadius = 12;

} // namespace

BVCalendarEconomyItemCell::BVCalendarEconomyItemCell(QWidget* parent) : kit::View(parent) {
    setClipsToBounds(true);
    setCornerRadius(kEconomyTileRadius);
    kit::themeBackgroundColor(this, GlobalPicker::themeCalendarEconomyTile());
    m_title = featuredLabel(this, kEconomyTile.titleFont);
    // The height is set from outside, so a longer title must not grow without limit. In the
    // economy cell's tile of 86 the insets of 12 above and 14 below leave 60 design units for the
    // title and the bottom row together.
    m_title->setNumberOfLines(2);
    m_time = featuredLabel(this, kEconomyTile.timeFont, kit::FontWeight::Regular, 0.5);
    m_actual = featuredLabel(this, kEconomyTile.actualFont, kit::FontWeight::Semibold);
    const double side = scaledToWidth(kEconomyTile.side);
    m_title->makeConstraints([side](kit::ConstraintMaker& make) {
        make.leading().top().equalToSuperview().offset(side);
        // Offsets run towards the trailing and bottom edges, so an inset from those edges has to
        // be negative.
        make.trailing().equalToSuperview().offset(-side);
    });
    m_time->makeConstraints([side](kit::ConstraintMaker& make) {
        make.bottom().equalToSuperview().offset(-scaledToWidth(kEconomyTile.bottom));
        make.trailing().equalToSuperview().offset(-side);
    });
    m_actual->makeConstraints([side](kit::ConstraintMaker& make) {
        make.bottom().equalToSuperview().offset(-scaledToWidth(kEconomyTile.bottom));
        make.leading().equalToSuperview().offset(side);
    });
}

// Writes all three texts at each call, so nothing of an earlier release stays behind.
void BVCalendarEconomyItemCell::configure(const BVCalendarFeaturedMainItemModel& model) {
    m_title->setText(model.title);
    m_time->setText(timestampDateTimeText(model.datetime, QStringLiteral("dd/MM")));
    // The published value goes through the same formatter as the figures on the hot cards, so a
    // value reads alike in both.
    m_actual->setText(featuredFigure(model.actual));
}

#include "moc_BVCalendarEconomyItemCell.cpp"
