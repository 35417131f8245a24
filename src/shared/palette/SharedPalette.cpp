#include "shared/palette/SharedPalette.h"

#include "foundation/PaletteDefinitions.h"
#include "foundation/palette/TextColors.h"

namespace GlobalPicker {

// ---- Gradients
FIXED(depositGradientStart, QColor(248, 90, 14))
FIXED(depositGradientEnd, QColor(251, 79, 67))
FIXED(depositShadow, QColor(255, 114, 114))

// ---- The page's text colours at an opacity
THEME_PAIR(themeTextBalanceSelectTitle, themeTextPrimary().withAlpha(0.8).at(0), themeTextPrimary().withAlpha(0.8).at(1))
THEME_PAIR(themeTextPositionSelect, themeTextPrimary().withAlpha(0.8).at(0), themeTextPrimary().withAlpha(0.8).at(1))

// ---- The account switcher's tiles
FIXED(accountTileChosenFill, kit::withAlpha(themeBlueColor(), 0.2))
FIXED(accountTileChosenBorder, kit::withAlpha(themeBlueColor(), 0.6))

} // namespace GlobalPicker
