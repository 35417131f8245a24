#pragma once

#include "kit/theme/Theme.h"

#include <QColor>

// The app's shared theme colours: pickers of the kit's theme switcher, dark theme (index 0) first.
namespace GlobalPicker {

// The accent of highlighted controls; the same in both themes.
const QColor& themeBlueColor();

const kit::ColorPicker& themeTextPrimary();
const kit::ColorPicker& themeTextInverse();
const kit::ColorPicker& themeBackgroundPage();
const kit::ColorPicker& themeBackgroundBase();
const kit::ColorPicker& themeBackgroundElevated();
const kit::ColorPicker& themeBackgroundElevatedAlt();
const kit::ColorPicker& themeBackgroundMuted();

} // namespace GlobalPicker
