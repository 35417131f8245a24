#include "shell/palette/ShellPalette.h"

#include "foundation/PaletteDefinitions.h"

namespace GlobalPicker {

// ---- Backgrounds
THEME_PAIR(themeBackgroundFloatingTabBar, QColor(44, 49, 54, 245), QColor(255, 255, 255, 245))
THEME_PAIR(themeBackdropErrorCover, QColor(255, 255, 255, 128), QColor(0, 0, 0, 128))

// ---- Text and tints
THEME_PAIR(themeAccentTabBar, QColor(87, 113, 249), QColor(103, 89, 255))

// ---- Translucent fills over the page: white in the dark theme, the text grey in the light one
THEME_PAIR(themeFillTabIndicator, QColor(255, 255, 255, 26), QColor(153, 153, 153, 40))

// ---- Fills, backdrops and shadows
FIXED(pushBannerBackground, QColor(32, 34, 43, 242))
FIXED(pushBannerBody, QColor(255, 255, 255, 204))
FIXED(advertCloseFill, QColor(0, 0, 0, 26))
FIXED(demoFieldBorder, QColor(128, 128, 128, 128))

} // namespace GlobalPicker
