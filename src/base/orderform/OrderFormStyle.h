#pragma once

#include "kit/Font.h"
#include "kit/theme/Theme.h"

#include <QString>
#include <functional>

namespace kit {
class TextField;
class TableView;
class TableViewDataSource;
class TableViewDelegate;
class ImageView;
class Label;
class Stepper;
class View;
}

// Looks shared by the blocks of the order form (their colours are named in foundation/GlobalPicker.h).
namespace OrderFormStyle {

// A one-pixel line along the bottom of `parent`, 16 in from both sides, in the text colour at 0.1.
kit::View* addBottomHairline(kit::View* parent, double inset = 16);
// Steppers take the look of the theme (dark in theme 0, light otherwise), or the system's while
// "BVFollowSystem" is on; re-applied on a theme switch and on a change of the system's look.
void followTheme(kit::Stepper* stepper);
// Opens the glossary sheet with a localised title and text, from the screen that holds `view`.
void openGlossary(kit::View* view, const QString& titleKey, const QString& textKey);
// A label in the app font at the scaled `size`, theme text colour (at `alpha`), added to `parent`.
kit::Label* addLabel(kit::View* parent, const QString& text, double size, kit::FontWeight weight = kit::FontWeight::Regular,
                     double alpha = 1);
// The down arrow of the choice rows, 16 × 9 at 16 from the trailing edge, centred vertically on
// `centredOn` (the row itself when none is given).
kit::ImageView* addChoiceArrow(kit::View* parent, kit::View* centredOn = nullptr);
// Runs `action` on each tap anywhere on `view`.
void onTap(kit::View* view, std::function<void()> action);
// The body of the choice sheets: themed card background, a medium 16 title 16 from the top and a
// plain table from 42 down.
kit::TableView* buildChoiceSheet(kit::View* view, const QString& titleKey, kit::TableViewDataSource* source,
                                 kit::TableViewDelegate* delegate);
// A number field in semibold `size`, its text and keyboard in the theme's colours, added to
// `parent`; it takes the keyboard only when tapped.
kit::TextField* addNumberField(kit::View* parent, double size);
// A design length scaled to the screen width.

} // namespace OrderFormStyle
