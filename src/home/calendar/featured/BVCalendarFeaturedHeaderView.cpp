/*
 * Draws a section's title on a strip that looks like the top of a card. The reusable view itself
 * spans the full width and is transparent; an inset background inside it carries the colour, the
 * rounded corners, the title and the hairline. The title's text is not set here but through
 * titleLabel(), so a reused header shows its previous text until that is done.
 */
#include "home/calendar/featured/BVCalendarFeaturedHeaderView.h"

#include "base/display/DesignValues.h"
#include "base/display/ScreenMetrics.h"
#include "home/calendar/featured/BVCalendarFeaturedParts.h"
#include "kit/text/Label.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/theme/Theme.h"
#include "foundation/palette/SurfaceColors.h"

using namespace BVCalendarFeaturedParts;

namespace {

// Design lengths of a section's title, scaled where used.
struct FeaturedHeadingStyle {
    double titleFont = Design::bodyFont;
    double titleInset = 14;      // from the card's leading edge
    double lineInset = 16;       // the hairline from the card's sides
};
constexpr FeaturedHeadingStyle kFeaturedHeading{};

// Unscaled: the card's top corners.
constexpr double kFeaturedHeadingRadius = 16;

} // namespace

BVCalendarFeaturedHeaderView::BVCalendarFeaturedHeaderView(const QString& identifier, QWidget* parent) : kit::CollectionReusableView(identifier, parent) {
    // The strip is narrower than the header, so the page's background has to show through at both
    // sides.
    setBackgroundColor(Qt::transparent);
    m_background = new kit::View;
    addSubview(m_background);
    m_background->makeConstraints([](kit::ConstraintMaker& make) {
        make.top().bottom().equalToSuperview();
        make.leading().equalToSuperview().offset(scaledToWidth(kFeaturedSide));
        make.trailing().equalToSuperview().offset(-scaledToWidth(kFeaturedSide));
    });
    kit::View* background = m_background;
    kit::themeBackgroundColor(background, GlobalPicker::themeBackgroundElevated());
    background->setCornerRadius(kFeaturedHeadingRadius);
    // Only the top is rounded; the bottom edge stays straight so that the content below can
    // continue the card without notches.
    background->setMaskedCorners(kit::TopCorners);
    background->setClipsToBounds(true);
    m_title = featuredLabel(background, kFeaturedHeading.titleFont, kit::FontWeight::Medium);
    m_title->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kFeaturedHeading.titleInset));
        // Centred rather than set from the top, so the title stays in the middle whatever height
        // the list gives the header.
        make.centerY().equalToSuperview();
    });
    // A hairline under the title, one physical pixel high.
    m_line = featuredLine(background, kFeaturedHeading.lineInset, hairlineWidth());
}

#include "moc_BVCalendarFeaturedHeaderView.cpp"
