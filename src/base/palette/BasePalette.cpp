#include "base/palette/BasePalette.h"

#include "foundation/PaletteDefinitions.h"
#include "foundation/palette/StateColors.h"
#include "foundation/palette/TextColors.h"

namespace GlobalPicker {

// ---- Backgrounds
THEME_PAIR(themeBackgroundSearchBar, hex("#343646"), hex("#F3F3F3"))
THEME_PAIR(themeBackgroundDateButton, hex("#2C3136"), hex("#EEEEEE"))
THEME_PAIR(themeBackgroundPrompt, hex("#2A2D38"), hex("#FFFFFF"))
THEME_PAIR(themeBorderPrompt, hex("#3A3E4C"), hex("#E5E5E5"))
THEME_PAIR(themeBackgroundShareLogo, QColor(39, 39, 40), QColor(250, 250, 250))
THEME_PAIR(themeBackgroundHUD, kit::rgb(71, 83, 97), kit::rgb(69, 74, 86))

// ---- Text and tints
THEME_PAIR(themeTintChoiceArrow, QColor(255, 255, 255, 230), QColor(51, 51, 51, 230))

// ---- Translucent fills over the page: white in the dark theme, the text grey in the light one
THEME_PAIR(themeFillDateSelection, QColor(255, 255, 255, 20), QColor(51, 51, 51, 15))
THEME_PAIR(themePickerSeparator, themeTextPrimary().withAlpha(0.1).at(0), themeTextPrimary().withAlpha(0.1).at(1))
THEME_PAIR(themeFillProtectionSegment, QColor::fromRgbF(0.2f, 0.2f, 0.2f, 0.05f), QColor::fromRgbF(1, 1, 1, 0.05f))

// ---- Fills, backdrops and shadows
FIXED(graphStroke, QColor(255, 128, 0))  // the standard orange (1, 0.5, 0)
FIXED(snapshotBackground, QColor(255, 255, 255))
FIXED(toastBackground, QColor(0, 0, 0, 153))
FIXED(blurExtraLightTint, QColor(255, 255, 255, 150))
FIXED(blurLightTint, QColor(255, 255, 255, 90))
FIXED(blurDarkTint, QColor(0, 0, 0, 110))
FIXED(sheetHandle, QColor(255, 255, 255, 178))
FIXED(sheetHandlePulled, QColor(255, 255, 255))
FIXED(qrModule, QColor(0, 0, 0))
FIXED(qrBackground, QColor(255, 255, 255))

// ---- Gradients
FIXED(disabledGradient, QColor(189, 189, 189))
FIXED(progressLowStart, QColor(255, 94, 77))
FIXED(progressHighStart, QColor(173, 255, 201))
FIXED(progressPlainStart, QColor(255, 161, 161))
FIXED(progressPlainEnd, QColor(255, 107, 107))

// ---- Controls before they are styled
FIXED(stripDefaultMark, QColor(255, 0, 0))
FIXED(stripDefaultTitle, QColor(0, 0, 0))
FIXED(favouriteOn, QColor(255, 172, 51))
FIXED(favouriteOff, QColor(136, 153, 166))
FIXED(favouriteLine, QColor(250, 120, 68))

// ---- Invite rewards and rebates
THEME_PAIR(themeRulesButtonHover, hex("#E0E0E0"), hex("#4F4F4F"))
FIXED(inviteRulesTab, highlightOrange())

// ---- The page's text colours at an opacity
THEME_PAIR(themeTextFormulaSheetTitle, themeTextPrimary().withAlpha(0.5).at(0), themeTextPrimary().withAlpha(0.5).at(1))
THEME_PAIR(themeTextLimitedOfferTitle, themeTextPrimary().withAlpha(0.8).at(0), themeTextPrimary().withAlpha(0.8).at(1))
THEME_PAIR(themeTextOrderId, themeTextPrimary().withAlpha(0.6).at(0), themeTextPrimary().withAlpha(0.6).at(1))
THEME_PAIR(themeTintOrderIdCopy, themeTextPrimary().withAlpha(0.5).at(0), themeTextPrimary().withAlpha(0.5).at(1))
THEME_PAIR(themeTextTradeMessage, themeTextPrimary().withAlpha(0.8).at(0), themeTextPrimary().withAlpha(0.8).at(1))
THEME_PAIR(themeTextRecordDeleteTip, themeTextPrimary().withAlpha(0.5).at(0), themeTextPrimary().withAlpha(0.5).at(1))
THEME_PAIR(themeTextProtectionExpected, themeTextPrimary().withAlpha(0.5).at(0), themeTextPrimary().withAlpha(0.5).at(1))
THEME_PAIR(themeTextSegmentIdle, themeTextStrong().withAlpha(0.8).at(0), themeTextStrong().withAlpha(0.8).at(1))
THEME_PAIR(themeFillSegmentedCell, themeTextPrimary().withAlpha(0.1).at(0), themeTextPrimary().withAlpha(0.1).at(1))
THEME_PAIR(themeLineFaint, themeTextPrimary().withAlpha(0.1).at(0), themeTextPrimary().withAlpha(0.1).at(1))
THEME_PAIR(themeLineTradeConfigInfo, themeTextPrimary().withAlpha(0.2).at(0), themeTextPrimary().withAlpha(0.2).at(1))
FIXED(segmentedPill, kit::withAlpha(themeBlueColor(), 0.3))
FIXED(leverBadgeFill, kit::withAlpha(themeBlueColor(), 0.1))
THEME_PAIR(themePagingTitleIdle, themeTextStrong().withAlpha(0.8).at(0), themeTextStrong().withAlpha(0.8).at(1))
THEME_PAIR(themePickerCancelTitle, themeTextPrimary().withAlpha(0.5).at(0), themeTextPrimary().withAlpha(0.5).at(1))
FIXED(recordFilterChosenFill, kit::withAlpha(themeBlueColor(), 0.2))
// Dark theme only: the light theme's titles stay at full strength.
THEME_PAIR(themeRecordFilterOptionTitle, themeTextPrimary().withAlpha(0.5).at(0), themeTextPrimary().at(1))
THEME_PAIR(themeRecordFilterBarTitle, themeTextPrimary().withAlpha(0.7).at(0), themeTextPrimary().withAlpha(0.7).at(1))

} // namespace GlobalPicker
