#pragma once

#include <QColor>
#include <QString>

namespace kit {

// Components on the 0-255 scale (fractions allowed), alpha on 0-1.
QColor rgb(double r, double g, double b);
QColor rgba(double r, double g, double b, double alpha);
// The colour of a hexadecimal text: blanks at both ends and every "#" dropped, the rest read as
// one hexadecimal number as far as it goes (0 when it does not start with a digit); red, green and
// blue are its bits 16-23, 8-15 and 0-7, so "#FFF" is (0, 15, 255) and "80FF0000" pure red.
// Alpha is always 1.
QColor hexColor(const QString& text);
QColor withAlpha(QColor c, double alpha);

// The kit's own named colours, for what it draws itself (menus, swipe actions, badges); the app's
// screens take theirs from the app's palette.
namespace colors {
QColor clear();            // fully transparent
QColor destructiveRed();   // delete actions, badges
QColor actionGrey();       // a swipe action without a colour of its own
QColor onPicture();        // marks drawn over a photo (the picker's check)
QColor shade(double alpha); // black at `alpha`: shadows and dimming under the kit's own marks
QColor accentBlue();       // the kit's default tint (the picker's check and "完成")
QColor menuText();         // a long-press menu's titles and symbols in the light look
QColor menuCard();         // a long-press menu's card in the light look
// The system alert's colours in its light or its dark look.
struct AlertLook {
    QColor box, separator, tint, destructive, secondaryText, text, field, highlighted;
};
const AlertLook& alertLook(bool dark);
// A long-press menu's colours in the light or the dark look: its card, its rows' titles and
// symbols, and a destructive action's.
struct MenuLook {
    QColor card, text, destructive;
};
const MenuLook& menuLook(bool dark);
} // namespace colors

} // namespace kit
