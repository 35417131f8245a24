/*
 * Defines the trade layer's colours as functions in the palette's shared namespace, so a new name
 * must not clash with one defined elsewhere in it. THEME_PAIR takes the dark colour first and the
 * light one second, matching theme indexes 0 and 1, while FIXED gives one colour for both themes.
 * Many entries are a shared text colour, blue or grey at a lower opacity, so a change to that base
 * colour carries through to them. The functions at the end take a direction colour from the caller
 * and return a new colour computed from it.
 */
#include "trade/palette/TradePalette.h"

#include "foundation/PaletteDefinitions.h"
#include "foundation/palette/StateColors.h"
#include "foundation/palette/TextColors.h"

namespace GlobalPicker {

namespace {

// The primary text colour of one theme (0 dark, 1 light) at an opacity of 0-1.
QColor translucentPrimaryText(int theme, double alpha) { return kit::withAlpha(themeTextPrimary().at(theme), alpha); }

} // namespace

// ---- Backgrounds
THEME_PAIR(themeBackgroundSearch, hex("#343646"), hex("#F6F6F6"))
THEME_PAIR(themeBackgroundShare, hex("#20222B"), hex("#F3F3F3"))
THEME_PAIR(themeBackgroundShareList, hex("#20222B"), hex("#FAFAFA"))
THEME_PAIR(themeBackgroundDetailBand, hex("#282E35"), hex("#EEEEEE"))
THEME_PAIR(themeBackgroundMarketBadge, kit::rgba(210, 210, 210, 0.5), kit::rgba(210, 210, 210, 1))
THEME_PAIR(themeBackgroundOrderType, hex("#565A5E"), hex("#F6F6F6"))
THEME_PAIR(themeBackgroundStrategyReport, hex("#151A20"), hex("#B2D5FD"))
THEME_PAIR(themeBorderStyleChosen, QColor(218, 54, 49), QColor(87, 113, 249))
THEME_PAIR(themeSkeletonBand, QColor(47, 48, 55), QColor(235, 236, 240))
THEME_PAIR(themeSkeletonShimmer, QColor(32, 34, 43), QColor(245, 246, 250))

// ---- Text and tints
THEME_PAIR(themeTextMuted, hex("#8E96A6"), hex("#999999"))
THEME_PAIR(themeTextAction, hex("#FFFFFF"), hex("#5771F9"))
THEME_PAIR(themeTintVerify, hex("#FFFFFF"), hex("#FF7272"))
THEME_PAIR(themeTextClosePrice, QColor(255, 255, 255, 128), QColor::fromRgbF(0.2f, 0.2f, 0.2f, 0.5f))
THEME_PAIR(themeTextLandscapeClose, QColor::fromRgbF(1, 1, 1, 0.5), QColor(51, 51, 51, 128))

// ---- Translucent fills over the page: white in the dark theme, the text grey in the light one
THEME_PAIR(themeFillStrong, QColor(255, 255, 255, 51), QColor(51, 51, 51, 51))
THEME_PAIR(themeFillClosedBanner, QColor(255, 255, 255, 31), QColor(51, 51, 51, 31))
THEME_PAIR(themeFillHubSegment, QColor(255, 255, 255, 26), QColor::fromRgbF(0.2, 0.2, 0.2, 0.1))
THEME_PAIR(themeHubSegmentSelected, QColor(255, 255, 255, 26), QColor(255, 255, 255))
THEME_PAIR(themeHubSegmentSelectedSwitched, QColor::fromRgbF(1, 1, 1, 0.12), QColor::fromRgbF(0.2, 0.2, 0.2, 0.12))
THEME_PAIR(themeFillIndicatorPlate, QColor::fromRgbF(1, 1, 1, 0.1), QColor(250, 250, 250))
THEME_PAIR(themeFillLandscapeColor, QColor::fromRgbF(1, 1, 1, 0.1), QColor(51, 51, 51, 26))

// ---- The primary text colour made translucent, by theme
THEME_PAIR(themeHairline, translucentPrimaryText(0, 0.1), translucentPrimaryText(1, 0.1))
THEME_PAIR(themeOrderChartTopLine, translucentPrimaryText(0, 0.3), translucentPrimaryText(1, 0.3))
THEME_PAIR(themeSwitchBarLine, translucentPrimaryText(0, 0.2), translucentPrimaryText(1, 0.2))
THEME_PAIR(themeLandscapeSwitchFooterLine, translucentPrimaryText(0, 0.5), translucentPrimaryText(1, 0.5))
THEME_PAIR(themeOneClickDivider, translucentPrimaryText(0, 0.8), translucentPrimaryText(1, 0.8))
THEME_PAIR(themeTextCaption, translucentPrimaryText(0, 0.6), translucentPrimaryText(1, 0.6))
THEME_PAIR(themeTextHint, translucentPrimaryText(0, 0.5), translucentPrimaryText(1, 0.5))
THEME_PAIR(themeTextPanelTitle, translucentPrimaryText(0, 0.9), translucentPrimaryText(1, 0.9))
THEME_PAIR(themeTextDisclaimer, translucentPrimaryText(0, 0.4), translucentPrimaryText(1, 0.4))
FIXED(industryChosenTitle, kit::withAlpha(themeBlueColor(), 0.8))
THEME_PAIR(themeTextIndicatorIdle, translucentPrimaryText(0, 0.8), translucentPrimaryText(1, 0.8))
THEME_PAIR(themeTextSearchPrompt, translucentPrimaryText(0, 0.3), translucentPrimaryText(1, 0.3))
THEME_PAIR(themeIndicatorButtonHighlight, translucentPrimaryText(0, 0.12), translucentPrimaryText(1, 0.12))

// ---- Gradients by theme
THEME_PAIR(themeReportStripeStart, QColor(35, 101, 172, 0), QColor(175, 214, 255, 0))
THEME_PAIR(themeReportStripeEnd, QColor(18, 42, 83), QColor(226, 237, 255))

// ---- States
FIXED(strategyRowWarnRed, QColor(255, 109, 109))
FIXED(quoteChangeDefault, QColor(255, 255, 255))

// ---- Greys
FIXED(unitGrey, QColor(170, 170, 170))
FIXED(cardBorderGrey, QColor(153, 153, 153, 51))

// ---- Fills, backdrops and shadows
FIXED(gaugeTrack, withAlpha(textOnAccent(), 110))
FIXED(reportBarTint, QColor(178, 213, 253))
FIXED(reportBarTintClear, kit::withAlpha(reportBarTint(), 0))
FIXED(accentTintFill, kit::withAlpha(themeBlueColor(), 0.2))
FIXED(accentDisabledFill, kit::withAlpha(themeBlueColor(), 0.5))
FIXED(indicatorRowSelected, kit::withAlpha(themeBlueColor(), 0.1))
FIXED(neutralSignalFill, kit::withAlpha(inactiveGrey(), 0.2))
FIXED(gaugeNeutralSegment, kit::withAlpha(inactiveGrey(), 0.9))
FIXED(iconPlate, QColor(255, 255, 255))
FIXED(backdropDeepLandscape, QColor::fromRgbF(0, 0, 0, 0.7))
FIXED(backdropAlertList, QColor(0, 0, 0, 179))
FIXED(formTopShadow, QColor(0, 0, 0, 10))
FIXED(strategyBarShadow, QColor(255, 72, 106, 8))

// ---- Gradients
FIXED(reportFadeStart, QColor(194, 221, 253, 0))
FIXED(reportFadeEnd, QColor(21, 26, 32))
FIXED(reportPictureTitle, QColor(0x1F, 0x3F, 0x8F))

// ---- Controls before they are styled
FIXED(indicatorLineDefault, QColor(238, 101, 147))

// ---- Charts
FIXED(chartHeightSliderTint, QColor(255, 0, 0))

// ---- Invite rewards and rebates
THEME_PAIR(themeActivityBanner, hex("#2E2321"), hex("#FFECDE"))
FIXED(activityOrange, hex("#FF8000"))

// ---- Order form, watchlist, market, strategies, alerts, bottom bar, tab and panels
THEME_PAIR(themeHubSegmentTitle, themeTextPrimary().withAlpha(0.6).at(0), themeTextPrimary().withAlpha(0.6).at(1))
THEME_PAIR(themeHubSegmentTitleSwitched, themeTextStrong().withAlpha(0.6).at(0), themeTextStrong().withAlpha(0.6).at(1))
THEME_PAIR(themeRegionChipText, themeTextPrimary().withAlpha(0.8).at(0), themeTextPrimary().withAlpha(0.8).at(1))
THEME_PAIR(themeRegionChipBorder, themeTextPrimary().withAlpha(0.3).at(0), themeTextPrimary().withAlpha(0.3).at(1))

// ---- Charts' bars, the instrument page and its menu (trade/indicators, landscape, kline, instrument)
THEME_PAIR(themeTabTitleIdle, kit::withAlpha(themeTextStrong().at(0), 0.8), kit::withAlpha(themeTextStrong().at(1), 0.8))
THEME_PAIR(themeTabTitleIdleLandscape, kit::withAlpha(themeTextStrong().at(0), 0.7), kit::withAlpha(themeTextStrong().at(1), 0.7))
THEME_PAIR(themeTabTitleIdleLandscapeFirst, translucentPrimaryText(0, 0.7), translucentPrimaryText(1, 0.7))
THEME_PAIR(themeTabPill, translucentPrimaryText(0, 0.12), translucentPrimaryText(1, 0.12))
THEME_PAIR(themeDetailBarLine, translucentPrimaryText(0, 0.2), translucentPrimaryText(1, 0.2))
FIXED(menuRowChecked, kit::withAlpha(themeBlueColor(), 0.2))

QColor strategyPeriodBorder(const QColor& directionColour) { return kit::withAlpha(directionColour, 0.3); }
// Meant to lie inside the border made by strategyPeriodBorder from the same direction colour. At
// 0.08 against 0.3 the fill stays much fainter than its outline, so the tag keeps a visible edge
// and text on it stays readable. Pass the same colour to both, or the tag will mix two directions.
QColor strategyPeriodFill(const QColor& directionColour) { return kit::withAlpha(directionColour, 0.08); }
// Takes no theme index, so both themes get the same 0.1 opacity and only the page behind makes the
// circle look different. The result is a plain QColor with no link to its source: a caller that
// keeps it must ask again when the direction colour changes.
QColor alertDirectionFill(const QColor& directionColour) { return kit::withAlpha(directionColour, 0.1); }
// Unlike the three functions above, this one needs the theme as well as the direction. It returns
// a single colour and not a dark and light pair, because the direction colour is known only at the
// call. The caller therefore passes the index of the theme in force and calls again after a theme
// switch, or the flash keeps the strength of the old theme.
QColor marketFlashStrong(const QColor& directionColour, int themeIndex) {
    // Index 0 is the dark theme; every other index takes the light value. As an example, a colour
    // channel of 255 at 0.12 over black shows as about 31, while a channel of 0 at 0.08 over white
    // lowers it from 255 to about 235.
    return kit::withAlpha(directionColour, themeIndex == 0 ? 0.12 : 0.08);
}

} // namespace GlobalPicker
