/*
 * Defines the colours used only by the chart layer, in three kinds: fixed colours, pairs with one
 * colour per theme, and functions that tint a line colour passed in. Several pairs are derived
 * from the text colours, taking entry 0 first and entry 1 second so that each theme keeps its own
 * base.
 */
#include "chart/palette/ChartPalette.h"

#include "foundation/PaletteDefinitions.h"
#include "foundation/palette/TextColors.h"

namespace GlobalPicker {

// ---- Text and tints
THEME_PAIR(themeTintChartSettings, QColor::fromRgbF(1, 1, 1, 0.7), QColor::fromRgbF(0.2, 0.2, 0.2, 0.7))

// ---- Fills, backdrops and shadows
FIXED(templateIconFill, QColor(255, 255, 255))

// ---- Charts
FIXED(chartDefaultCaption, QColor::fromRgbF(0.5f, 0.5f, 0.5f))
FIXED(chartDefaultRise, QColor::fromRgbF(1, 0, 0))
FIXED(chartDefaultFall, QColor::fromRgbF(0, 1, 0))
FIXED(chartSelectionLine, QColor::fromRgbF(2.f / 3, 2.f / 3, 2.f / 3))
FIXED(chartSelectionPoint, QColor::fromRgbF(1, 0.5f, 0))
FIXED(chartTripleBottomPattern, QColor(168, 85, 247))
FIXED(chartShapeFill, QColor(0, 0, 0))
FIXED(chartIndicatorLabelText, QColor(0, 0, 0))

// ---- Charts by theme
THEME_PAIR(themeBackgroundChartInfo, QColor::fromRgbF(0.192f, 0.208f, 0.231f, 0.85f), QColor::fromRgbF(1, 1, 1, 0.85f))
THEME_PAIR(themeChartInfoCaption, kit::withAlpha(themeTextPrimary().at(0), 0.5), kit::withAlpha(themeTextPrimary().at(1), 0.5))
THEME_PAIR(themePeriodTitleIdle, kit::withAlpha(themeTextStrong().at(0), 0.8), kit::withAlpha(themeTextStrong().at(1), 0.8))
THEME_PAIR(themePeriodPill, kit::withAlpha(themeTextPrimary().at(0), 0.12), kit::withAlpha(themeTextPrimary().at(1), 0.12))

// ---- In the colour of the line drawn
QColor timeShareAreaTop(const QColor& lineColour) { return kit::withAlpha(lineColour, 0.5); }
// Together with the 0.5 at the top, this makes the area fade out almost completely towards its
// foot.
QColor timeShareAreaBottom(const QColor& lineColour) { return kit::withAlpha(lineColour, 0.01); }
// Returned by value, like the other tints here, because the result depends on the argument and has
// no stored entry to refer to.
QColor timeSharePulseHalo(const QColor& lineColour) { return kit::withAlpha(lineColour, 0.4); }
QColor trendLineArea(const QColor& lineColour) { return kit::withAlpha(lineColour, 0.1); }

} // namespace GlobalPicker
