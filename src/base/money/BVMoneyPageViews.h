#pragma once

#include "kit/Font.h"

class QString;
namespace kit {
class Label;
class TextField;
class View;
} // namespace kit

// The pieces the deposit, checkout and withdrawal pages are built of.
namespace BVMoneyPageViews {

// A label in the theme's text colour, at a design size scaled to the screen.
kit::Label* label(double size, kit::FontWeight weight = kit::FontWeight::Regular, double alpha = 1);
// A rounded card on the elevated background.
kit::View* card();
// The amount entry: a rounded box holding a decimal field with `placeholder` and the "USD" unit
// at its trailing end; the field is handed back through `field`.
kit::View* amountBox(const QString& placeholder, kit::TextField** field);

} // namespace BVMoneyPageViews
