#pragma once

#include "kit/Font.h"

#include <QString>

namespace kit {
class Button;
}

// A button of a sheet's button row: `filled`, white text on the accent colour; else accent text
// on nothing. Corners of 12, the title at 14 (scaled to the screen width) in `weight`.
kit::Button* makeSheetButton(const QString& title, bool filled, kit::FontWeight weight);
// The same, its title medium when filled and regular when not.
kit::Button* makeSheetButton(const QString& title, bool filled);
// The close cross of a sheet: its light or dark picture by the theme, following theme switches.
kit::Button* makeSheetCloseButton();
