#pragma once

#include "kit/Font.h"
#include "kit/theme/Theme.h"

namespace kit {
class CollectionViewCell;
class ColorPicker;
class Label;
class View;
} // namespace kit

// What the open-positions cards and their rows share: the lengths that tie them together and the
// makers of their labels, hairlines and card look.
namespace BVPSPositionCard {

// Design lengths shared by the cards and their rows, scaled to the screen width where used.
struct SharedStyle {
    double titleLineTop = 40;       // the title row's hairline, from the card's top
    double titleRowHeight = 41;     // the title row with its hairline
    double orderRowHeight = 80;     // an order row of an unfolded group
    double lineInset = 16;          // the hairlines and the leading marks from the card's sides
    double singleCardHeight = 122;  // a card of one order
    double foldedCardHeight = 105;  // a folded group, before its order rows
};
inline constexpr SharedStyle kCard{};

// One device pixel.
double onePixel();
kit::View* hairline();
kit::Label* cardLabel(double size, kit::FontWeight weight, const kit::ColorPicker& colour);
// Rounded, clipped and on the elevated background.
void styleCard(kit::CollectionViewCell* cell);

} // namespace BVPSPositionCard
