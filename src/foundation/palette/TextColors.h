#pragma once

#include "kit/theme/Theme.h"

#include <QColor>

// The text of the palette: text and icon colours by emphasis, the accent, and text laid on the accent or
// other coloured fills.
// Part of the one palette (foundation/GlobalPicker.h says its rules); the values are in GlobalPicker.cpp.
namespace GlobalPicker {

// ---- Text and tints
// Text and icons.
const kit::ColorPicker& themeTextPrimary();
// Chosen titles in pure white or black.
const kit::ColorPicker& themeTextStrong();
// Titles of sheets, prompts and rows a shade under the text colour: the text colour at 0.9.
const kit::ColorPicker& themeTextProminent();
// Secondary titles: the text colour at 0.8.
const kit::ColorPicker& themeTextSecondary();
// Captions and notes between secondary and tertiary: the text colour at 0.7.
const kit::ColorPicker& themeTextSoftened();
// Tertiary text: the text colour at 0.6.
const kit::ColorPicker& themeTextTertiary();
// Faded text, icons and borders: the text colour at one half.
const kit::ColorPicker& themeTextFaded();
// Placeholders of search fields.
const kit::ColorPicker& themeTextPlaceholder();
// The text of strategy cards.
const kit::ColorPicker& themeTextSoft();

// ---- Accent and text on fills (the same in both themes)
// The accent of highlighted controls, links and chosen marks.
const QColor& themeBlueColor();
// The fill behind a chosen accent chip.
const QColor& accentSelectionFill();
// Text and icons on the accent and other coloured or dark fills.
const QColor& textOnAccent();
// Disabled text on the accent.
const QColor& textOnAccentDisabled();
// Text on a light fill that stays light in both themes.
const QColor& textOnLight();

} // namespace GlobalPicker
