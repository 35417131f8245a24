#pragma once

#include "base/display/DesignValues.h"
#include "kit/Font.h"
#include "kit/layout/LeadingPlacer.h"
#include "kit/theme/Theme.h"

#include <utility>

namespace kit {
class CollectionViewCell;
class ColorPicker;
class ImageView;
class Label;
class View;
} // namespace kit

// The parts that the pending-order cards and the history rows share: the card itself, its labels,
// hairline and lots-line clock, and frames placed from the leading edge.
namespace BVOrderCardStyle {

// Design lengths that the pending-order cards and the history rows share, scaled where used.
struct SharedCardStyle {
    double titleFont = Design::bodyFont;
    double lotsFont = 13;
    double textFont = Design::captionFont; // the order number, the date and the prices
    double sideInset = Design::sideInset;
    double titleHeight = 20;
    double badgeGap = 4;         // between the name and its badge; between the lots and the leverage
    double badgeHeight = 15;
    double lineTop = 40;
    // Lots line
    double lotsTop = 12;         // the clock under the line
    double clockSide = 12;
    double lotsLeading = 34;
    double lotsHeight = 18;
    double couponGap = 6;
    double couponSide = 16;
    double textHeight = 17;      // a line of the small texts
    // Foot: the order number's line and the date's
    double footBottom = 13;      // under the date
    double footGap = 8;          // between the order number's line and the date's
    double idGap = 8;            // between the order number and what ends its line
};
inline constexpr SharedCardStyle kSharedCard{};
void styleCard(kit::CollectionViewCell* cell);
kit::Label* label(double size, kit::FontWeight weight, const kit::ColorPicker& colour);
kit::View* hairline();
kit::ImageView* clockIcon();
// One physical pixel.
double hairlineWidth();

// Frames from the leading edge, mirrored for a right-to-left language.
struct Placer : kit::LeadingPlacer {
    explicit Placer(double width);
    // `view` at its natural width, centred on `centerY`.
    double fit(kit::View* view, double x, double centerY, double height) const;
    // `view` at its natural width, ending at `right` from the leading edge; returns its start.
    double fitEnding(kit::View* view, double right, double centerY, double height) const;
    // The hairline under a card's first line, then the lots line: the clock, the lots and the
    // leverage badge; returns the lots line's centre and where the badge ends.
    std::pair<double, double> lotsLine(kit::View* line, kit::View* clock, kit::View* lots, kit::View* lever) const;
};

} // namespace BVOrderCardStyle
