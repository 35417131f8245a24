#pragma once

#include "kit/theme/Theme.h"

#include <QColor>

// The surfaces of the palette: what screens, cards, sheets and fields are filled with, and the translucent
// fills laid over them. All follow the theme.
// Part of the one palette (foundation/GlobalPicker.h says its rules); the values are in GlobalPicker.cpp.
namespace GlobalPicker {

// ---- Backgrounds
// Screens and lists.
const kit::ColorPicker& themeBackgroundPage();
// Screens and lists on white.
const kit::ColorPicker& themeBackgroundBase();
// Cards, alerts and sheets.
const kit::ColorPicker& themeBackgroundElevated();
// Sheets and the blocks of the order form.
const kit::ColorPicker& themeBackgroundElevatedAlt();
// Input fields.
const kit::ColorPicker& themeBackgroundMuted();
// The tab bar, the bottom bars and the window behind them.
const kit::ColorPicker& themeBackgroundBar();
// Notice sheets.
const kit::ColorPicker& themeBackgroundSheet();
// Notice sheets on the page colour.
const kit::ColorPicker& themeBackgroundSheetPage();
// Search boxes, the index bar and note bands.
const kit::ColorPicker& themeBackgroundInset();
// Tiles and chips on a card.
const kit::ColorPicker& themeBackgroundTile();
// The profit evaluation panel.
const kit::ColorPicker& themeBackgroundEvaluation();
// The close-all alert.
const kit::ColorPicker& themeBackgroundCloseAll();
// The chosen segment of a system-style segmented control.
const kit::ColorPicker& themeSegmentSelected();
// The verification reminder of the market list.
const kit::ColorPicker& themeBackgroundVerify();

// ---- Translucent fills over the page: white in the dark theme, the text grey in the light one
// Option boxes and fields on a card.
const kit::ColorPicker& themeFillSubtle();
// Segment bars on a card.
const kit::ColorPicker& themeFillSubtleInverse();
// Chips and boxes; list separators.
const kit::ColorPicker& themeFillSoft();
// Chart grids, setting plates and progress tracks.
const kit::ColorPicker& themeFillFaint();
// Toggle and code boxes.
const kit::ColorPicker& themeFillToggle();
// The close button of the positions advert.
const kit::ColorPicker& themeFillAdvertClose();

} // namespace GlobalPicker
