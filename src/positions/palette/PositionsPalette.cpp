#include "positions/palette/PositionsPalette.h"

#include "foundation/PaletteDefinitions.h"
#include "foundation/palette/BackdropColors.h"
#include "foundation/palette/StateColors.h"
#include "foundation/palette/TextColors.h"

namespace GlobalPicker {

// ---- Backgrounds
THEME_PAIR(themeBackgroundCountBadge, hex("#2F3037"), hex("#D9D9D9"))
THEME_PAIR(themeBackgroundCountPill, QColor(210, 210, 210, 128), QColor(210, 210, 210))
THEME_PAIR(themeBackgroundNoPositions, hex("#151A20"), hex("#DAEFFF"))
THEME_PAIR(themeBackgroundSegment, kit::withAlpha(QColor(51, 51, 51), 0.05), kit::withAlpha(QColor(255, 255, 255), 0.05))

// ---- Gradients by theme
THEME_PAIR(themePositionsHeaderTop, QColor(91, 177, 243), QColor(219, 223, 255))
THEME_PAIR(themePositionsHeaderBottom, QColor(53, 68, 87), QColor(255, 255, 255))

// ---- States
FIXED(historyStateOrange, QColor(255, 116, 43))

// ---- Greys
FIXED(infoIconGrey, QColor(77, 77, 77))

// ---- Text and lines: the primary text colour at the opacity of each role
THEME_PAIR(themePositionsDivider, themeTextPrimary().withAlpha(0.1).at(0), themeTextPrimary().withAlpha(0.1).at(1))
THEME_PAIR(themePositionsFigureDivider, themeTextPrimary().withAlpha(0.2).at(0), themeTextPrimary().withAlpha(0.2).at(1))
THEME_PAIR(themePositionsChartTopLine, themeTextPrimary().withAlpha(0.3).at(0), themeTextPrimary().withAlpha(0.3).at(1))
THEME_PAIR(themePositionsButtonIndicator, themeTextPrimary().withAlpha(0.12).at(0), themeTextPrimary().withAlpha(0.12).at(1))
THEME_PAIR(themePositionsHeaderCaption, themeTextPrimary().withAlpha(0.4).at(0), themeTextPrimary().withAlpha(0.4).at(1))
THEME_PAIR(themePositionsHint, themeTextPrimary().withAlpha(0.5).at(0), themeTextPrimary().withAlpha(0.5).at(1))
THEME_PAIR(themePositionsSecondaryText, themeTextPrimary().withAlpha(0.6).at(0), themeTextPrimary().withAlpha(0.6).at(1))
THEME_PAIR(themePositionsRowArrow, themeTextPrimary().withAlpha(0.7).at(0), themeTextPrimary().withAlpha(0.7).at(1))
THEME_PAIR(themePositionsCloseAllQuestion, themeTextPrimary().withAlpha(0.7).at(0), themeTextPrimary().withAlpha(0.7).at(1))
THEME_PAIR(themePositionsCloseTip, themeTextPrimary().withAlpha(0.8).at(0), themeTextPrimary().withAlpha(0.8).at(1))
THEME_PAIR(themePositionsSoftTitle, themeTextPrimary().withAlpha(0.9).at(0), themeTextPrimary().withAlpha(0.9).at(1))

// ---- Tints: a base colour at the opacity of each role
FIXED(positionsLiveTint, kit::withAlpha(themeBlueColor(), 0.4))
FIXED(positionsLeverageFill, kit::withAlpha(themeBlueColor(), 0.2))
FIXED(positionsEditPanelShadow, kit::withAlpha(backdropBase(), 0.04))
FIXED(marginBandRiskFill, kit::withAlpha(warningRed(), 0.1))
FIXED(marginBandCautionFill, kit::withAlpha(cautionYellow(), 0.1))
FIXED(marginBandSafeFill, kit::withAlpha(safeGreen(), 0.1))
FIXED(positionsAdvertDot, kit::withAlpha(textOnAccent(), 0.5))

} // namespace GlobalPicker
