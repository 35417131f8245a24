#pragma once

#include "kit/Font.h"

class QString;
namespace kit {
class Label;
class View;
} // namespace kit

// The pieces the deposit, checkout and withdrawal pages are built of.
namespace BVMoneyPageViews {

// A label in the theme's text colour, at a design size scaled to the screen.
kit::Label* label(double size, kit::FontWeight weight = kit::FontWeight::Regular, double alpha = 1);
// A rounded card on the elevated background.
kit::View* card();

} // namespace BVMoneyPageViews
