#include "foundation/GlobalPicker.h"

#include "foundation/PaletteDefinitions.h"

namespace GlobalPicker {

// ---- Backgrounds
THEME_PAIR(themeBackgroundPage, hex("#151A20"), hex("#FAFAFA"))
THEME_PAIR(themeBackgroundBase, hex("#151A20"), hex("#FFFFFF"))
THEME_PAIR(themeBackgroundElevated, hex("#20222B"), hex("#FFFFFF"))
THEME_PAIR(themeBackgroundElevatedAlt, hex("#2C3136"), hex("#FFFFFF"))
THEME_PAIR(themeBackgroundMuted, hex("#282E35"), hex("#F5F5F5"))
THEME_PAIR(themeBackgroundBar, hex("#1B232A"), hex("#FFFFFF"))
THEME_PAIR(themeBackgroundSheet, hex("#313133"), hex("#FFFFFF"))
THEME_PAIR(themeBackgroundSheetPage, hex("#313133"), hex("#FAFAFA"))
THEME_PAIR(themeBackgroundInset, hex("#282E35"), hex("#F3F3F3"))
THEME_PAIR(themeBackgroundTile, hex("#2F3037"), hex("#F6F6F7"))
THEME_PAIR(themeBackgroundEvaluation, hex("#2C3136"), hex("#FAFAFA"))
THEME_PAIR(themeBackgroundCloseAll, hex("#1C1C1E"), hex("#FFFFFF"))
THEME_PAIR(themeSegmentSelected, QColor(99, 99, 102), QColor(255, 255, 255))
THEME_PAIR(themeBackgroundVerify, QColor(255, 151, 31, 51), QColor(255, 143, 31, 26))

// ---- Text and tints
THEME_PAIR(themeTextPrimary, hex("#FFFFFF"), hex("#333333"))
THEME_PAIR(themeTextStrong, QColor(255, 255, 255), QColor(0, 0, 0))
THEME_PAIR(themeTextProminent, themeTextPrimary().withAlpha(0.9).at(0), themeTextPrimary().withAlpha(0.9).at(1))
THEME_PAIR(themeTextSecondary, QColor(255, 255, 255, 204), QColor(51, 51, 51, 204))
THEME_PAIR(themeTextSoftened, themeTextPrimary().withAlpha(0.7).at(0), themeTextPrimary().withAlpha(0.7).at(1))
THEME_PAIR(themeTextTertiary, QColor(255, 255, 255, 153), QColor(51, 51, 51, 153))
THEME_PAIR(themeTextFaded, QColor(255, 255, 255, 128), QColor(51, 51, 51, 128))
THEME_PAIR(themeTextPlaceholder, QColor(255, 255, 255, 77), QColor(51, 51, 51, 77))
THEME_PAIR(themeTextSoft, hex("#E8E9EA"), hex("#333333"))

// ---- Translucent fills over the page: white in the dark theme, the text grey in the light one
THEME_PAIR(themeFillSubtle, QColor(255, 255, 255, 13), QColor(51, 51, 51, 13))
THEME_PAIR(themeFillSubtleInverse, QColor(51, 51, 51, 13), QColor(255, 255, 255, 13))
THEME_PAIR(themeFillSoft, QColor(255, 255, 255, 26), QColor(51, 51, 51, 26))
THEME_PAIR(themeFillFaint, QColor::fromRgbF(1, 1, 1, 0.1), QColor::fromRgbF(0.2, 0.2, 0.2, 0.1))
THEME_PAIR(themeFillToggle, QColor(255, 255, 255, 51), QColor(51, 51, 51, 26))
THEME_PAIR(themeFillAdvertClose, QColor(255, 255, 255, 51), QColor(0, 0, 0, 51))


// ---- Accent and text on fills (the same in both themes)
FIXED(themeBlueColor, QColor(87, 113, 249))
FIXED(accentSelectionFill, QColor(87, 113, 249, 77))
FIXED(textOnAccent, QColor(255, 255, 255))
FIXED(textOnAccentDisabled, QColor(255, 255, 255, 128))
FIXED(textOnLight, QColor(51, 51, 51))

// ---- States
FIXED(warningRed, QColor(236, 67, 86))
FIXED(alertRed, QColor(235, 66, 86))
FIXED(cautionYellow, QColor(255, 195, 0))
FIXED(safeGreen, QColor(20, 179, 116))
FIXED(badgeRed, QColor(255, 59, 48))
FIXED(highlightOrange, QColor(255, 143, 31))
FIXED(demoPurple, QColor(135, 124, 255))
FIXED(profitGreen, QColor(0, 158, 74))
FIXED(navChangeRed, QColor(255, 114, 114))
FIXED(strategySampleRise, QColor(244, 53, 71))
FIXED(warnButtonRed, QColor(255, 107, 107))

// ---- Greys
FIXED(unchangedGrey, QColor(137, 150, 170))
FIXED(inactiveGrey, QColor(153, 153, 153))
FIXED(instrumentCodeGrey, QColor(119, 119, 119))
FIXED(emptyTextGrey, QColor(102, 102, 102))
FIXED(placeholderGrey, QColor(191, 191, 191))
FIXED(noteGrey, QColor(158, 158, 158))

// ---- Fills, backdrops and shadows
FIXED(tipBackground, QColor(21, 26, 32))
FIXED(guideButtonFill, QColor(255, 255, 255))
FIXED(backdropBase, QColor(0, 0, 0))
FIXED(backdropDim, QColor(0, 0, 0, 153))
FIXED(backdropDeep, QColor(0, 0, 0, 178))
FIXED(backdropHalf, QColor(0, 0, 0, 128))
FIXED(backdropPrompt, QColor(0, 0, 0, 102))
FIXED(floatingShadow, QColor(0, 0, 0))
FIXED(cardShadow, floatingShadow())
FIXED(instrumentBarShadow, QColor(255, 72, 106, 8))
FIXED(pageDotSelected, QColor(255, 255, 255))
FIXED(pageDotNormal, QColor(Qt::gray))

// ---- Gradients
FIXED(rewardGradientEnd, QColor(250, 81, 81))
FIXED(payoutGradientStart, QColor(50, 131, 238))
FIXED(payoutGradientEnd, QColor(21, 107, 221))
FIXED(payoutShadowStart, QColor(162, 153, 255))
FIXED(payoutShadowEnd, QColor(123, 111, 255))


// ---- Charts
FIXED(chartLabelText, QColor(255, 255, 255))

// ---- Charts by theme
THEME_PAIR(themeChartTagFill, QColor(133, 133, 133), QColor(122, 122, 122))


// ---- Invite rewards and rebates
THEME_PAIR(themeInviteCard, hex("#343E6F"), hex("#FFF8C6"))
FIXED(invitePosterText, hex("#3D3D3D"))
THEME_PAIR(themeActivityCard, hex("#000040"), textOnAccent())

// ---- Deposit

// Built documents: the app's text colours; the article card's own dark background.
THEME_PAIR(documentText, themeTextPrimary().at(0), themeTextPrimary().at(1))




const QList<QColor>& inviteRankBadges() {
    // Places 1 to 3 wear medals; from place 4 the app's blue, orange and red among the badge tints.
    static const QList<QColor> badges{Qt::transparent,    Qt::transparent,    Qt::transparent,    themeBlueColor(),
                                      highlightOrange(),  hex("#00B578"),     hex("#8A38F5"),     rewardGradientEnd(),
                                      hex("#07B9B9"),     hex("#EB2F96")};
    return badges;
}

QList<QList<QColor>> trendPalettes(int themeIndex) {
    return {
        {QColor(246, 34, 60), QColor(0, 158, 74)},
        {QColor(232, 85, 168), QColor(129, 190, 0)},
        {QColor(244, 54, 69), QColor(11, 153, 129)},
        {QColor(235, 66, 86), themeIndex == 0 ? QColor(74, 127, 234) : QColor(0, 83, 243)},
        {QColor(217, 161, 59), QColor(77, 139, 247)},
    };
}

QColor directionTint(const QColor& directionColour) { return kit::withAlpha(directionColour, 0.2); }

} // namespace GlobalPicker
