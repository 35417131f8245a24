#pragma once

#include "kit/Geometry.h"
#include "kit/theme/Theme.h"

class QString;

namespace kit {
class Button;
class ColorPicker;
class Control;
} // namespace kit

// Grows a button's touch area by `insets` on each side; under a right-to-left interface the left
// and right amounts are stored swapped, so that "left" means the leading side. Insets already
// stored are not converted by a later language change.
void setHitAreaInsets(kit::Control* button, const kit::Insets& insets);

enum class ButtonImagePosition { top = 0, left = 1, bottom = 2, right = 3 };

// Places the button's image on one side of its title, `spacing` apart, through the image and
// title insets. Does nothing for a button without an image or a title.
void layoutImage(kit::Button* button, ButtonImagePosition position, double spacing);

// Gives the button the named picture as its background, drawn as a template in the picker's
// colour of the current theme, and again in the new colour whenever the theme changes.
void setTintedBackgroundImage(kit::Button* button, const QString& name, const kit::ColorPicker& tint);
