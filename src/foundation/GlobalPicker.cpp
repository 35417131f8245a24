#include "foundation/GlobalPicker.h"

#include "kit/Color.h"

namespace GlobalPicker {

namespace {

QColor hex(const char* text) { return kit::hexColor(QString::fromLatin1(text)); }

// A named colour at another opacity (0-255).
QColor withAlpha(QColor colour, int alpha) {
    colour.setAlpha(alpha);
    return colour;
}

} // namespace

// One picker per name, made once: dark first, light second.
#define THEME_PAIR(name, dark, light)                 \
    const kit::ColorPicker& name() {                  \
        static const kit::ColorPicker p{dark, light}; \
        return p;                                     \
    }
// One colour per name, made once.
#define FIXED(name, ...)                     \
    const QColor& name() {                   \
        static const QColor c = __VA_ARGS__; \
        return c;                            \
    }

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
THEME_PAIR(themeMessageRowSwiped, hex("#2F3037"), hex("#E5E5E9"))
THEME_PAIR(themeBackgroundSearch, hex("#343646"), hex("#F6F6F6"))
THEME_PAIR(themeBackgroundSearchBar, hex("#343646"), hex("#F3F3F3"))
THEME_PAIR(themeBackgroundShare, hex("#20222B"), hex("#F3F3F3"))
THEME_PAIR(themeBackgroundShareList, hex("#20222B"), hex("#FAFAFA"))
THEME_PAIR(themeBackgroundLogin, hex("#000000"), hex("#FFFFFF"))
THEME_PAIR(themeBackgroundLoginField, hex("#20222B"), hex("#F6F6F7"))
THEME_PAIR(themeBackgroundLoginButton, QColor(32, 34, 43), QColor(51, 51, 51, 13))
THEME_PAIR(themeBackgroundEvaluation, hex("#2C3136"), hex("#FAFAFA"))
THEME_PAIR(themeBackgroundDateButton, hex("#2C3136"), hex("#EEEEEE"))
THEME_PAIR(themeBackgroundDetailBand, hex("#282E35"), hex("#EEEEEE"))
THEME_PAIR(themeBackgroundCountBadge, hex("#2F3037"), hex("#D9D9D9"))
THEME_PAIR(themeBackgroundCountPill, QColor(210, 210, 210, 128), QColor(210, 210, 210))
THEME_PAIR(themeBackgroundMarketBadge, kit::rgba(210, 210, 210, 0.5), kit::rgba(210, 210, 210, 1))
THEME_PAIR(themeBackgroundOrderType, hex("#565A5E"), hex("#F6F6F6"))
THEME_PAIR(themeBackgroundPrompt, hex("#2A2D38"), hex("#FFFFFF"))
THEME_PAIR(themeBorderPrompt, hex("#3A3E4C"), hex("#E5E5E5"))
THEME_PAIR(themeBackgroundCloseAll, hex("#1C1C1E"), hex("#FFFFFF"))
THEME_PAIR(themeBackgroundExplainSheet, themeBackgroundCloseAll().at(0), themeBackgroundCloseAll().at(1))
THEME_PAIR(themeBackgroundNoPositions, hex("#151A20"), hex("#DAEFFF"))
THEME_PAIR(themeBackgroundStrategyReport, hex("#151A20"), hex("#B2D5FD"))
THEME_PAIR(themeBackgroundShareLogo, QColor(39, 39, 40), QColor(250, 250, 250))
THEME_PAIR(themeBackgroundFloatingTabBar, QColor(44, 49, 54, 245), QColor(255, 255, 255, 245))
THEME_PAIR(themeTabBarShadow, QColor(0, 0, 0, 90), QColor(0, 0, 0, 40))
THEME_PAIR(themeBackgroundHUD, kit::rgb(71, 83, 97), kit::rgb(69, 74, 86))
THEME_PAIR(themeBackgroundSegment, QColor(118, 118, 128, 61), QColor(118, 118, 128, 31))
THEME_PAIR(themeSegmentSelected, QColor(99, 99, 102), QColor(255, 255, 255))
THEME_PAIR(themeBackgroundVerify, QColor(255, 151, 31, 51), QColor(255, 143, 31, 26))
THEME_PAIR(themeBorderStyleChosen, QColor(218, 54, 49), QColor(87, 113, 249))
THEME_PAIR(themeBackdropErrorCover, QColor(255, 255, 255, 128), QColor(0, 0, 0, 128))
THEME_PAIR(themeSkeletonBand, QColor(47, 48, 55), QColor(235, 236, 240))
THEME_PAIR(themeSkeletonShimmer, QColor(32, 34, 43), QColor(245, 246, 250))
THEME_PAIR(themeHomeAdvertCloseFill, kit::rgba(255, 255, 255, 0.2), kit::rgba(0, 0, 0, 0.2))
THEME_PAIR(themeCalendarNeighbourDay, kit::rgba(255, 255, 255, 0.2), kit::rgb(214, 216, 225))

// ---- Text and tints
THEME_PAIR(themeTextPrimary, hex("#FFFFFF"), hex("#333333"))
THEME_PAIR(themeTextInverse, hex("#333333"), hex("#FFFFFF"))
THEME_PAIR(themeTextStrong, QColor(255, 255, 255), QColor(0, 0, 0))
THEME_PAIR(themeTextSecondary, QColor(255, 255, 255, 204), QColor(51, 51, 51, 204))
THEME_PAIR(themeTextTertiary, QColor(255, 255, 255, 153), QColor(51, 51, 51, 153))
THEME_PAIR(themeTextFaded, QColor(255, 255, 255, 128), QColor(51, 51, 51, 128))
THEME_PAIR(themeTextPlaceholder, QColor(255, 255, 255, 77), QColor(51, 51, 51, 77))
THEME_PAIR(themeTextSoft, hex("#E8E9EA"), hex("#333333"))
THEME_PAIR(themeTextMuted, hex("#8E96A6"), hex("#999999"))
THEME_PAIR(themeTextPhotoSlot, hex("#BFBFBF"), hex("#333333"))
THEME_PAIR(themeTextAction, hex("#FFFFFF"), hex("#5771F9"))
THEME_PAIR(themeAccentTabBar, QColor(87, 113, 249), QColor(103, 89, 255))
THEME_PAIR(themeTintVerify, hex("#FFFFFF"), hex("#FF7272"))
THEME_PAIR(themeTextClosePrice, QColor(255, 255, 255, 128), QColor::fromRgbF(0.2f, 0.2f, 0.2f, 0.5f))
THEME_PAIR(themeTextLandscapeClose, QColor::fromRgbF(1, 1, 1, 0.5), QColor(51, 51, 51, 128))
THEME_PAIR(themeTintChoiceArrow, QColor(255, 255, 255, 230), QColor(51, 51, 51, 230))
THEME_PAIR(themeTintChartSettings, QColor::fromRgbF(1, 1, 1, 0.7), QColor::fromRgbF(0.2, 0.2, 0.2, 0.7))

// ---- Translucent fills over the page: white in the dark theme, the text grey in the light one
THEME_PAIR(themeFillSubtle, QColor(255, 255, 255, 13), QColor(51, 51, 51, 13))
THEME_PAIR(themeFillSubtleInverse, QColor(51, 51, 51, 13), QColor(255, 255, 255, 13))
THEME_PAIR(themeFillSoft, QColor(255, 255, 255, 26), QColor(51, 51, 51, 26))
THEME_PAIR(themeFillStrong, QColor(255, 255, 255, 51), QColor(51, 51, 51, 51))
THEME_PAIR(themeFillFaint, QColor::fromRgbF(1, 1, 1, 0.1), QColor::fromRgbF(0.2, 0.2, 0.2, 0.1))
THEME_PAIR(themeFillToggle, QColor(255, 255, 255, 51), QColor(51, 51, 51, 26))
THEME_PAIR(themeFillClosedBanner, QColor(255, 255, 255, 31), QColor(51, 51, 51, 31))
THEME_PAIR(themeFillDateSelection, QColor(255, 255, 255, 20), QColor(51, 51, 51, 15))
THEME_PAIR(themeFillHubSegment, QColor(255, 255, 255, 26), QColor::fromRgbF(0.2, 0.2, 0.2, 0.1))
THEME_PAIR(themeHubSegmentSelected, QColor(255, 255, 255, 26), QColor(255, 255, 255))
THEME_PAIR(themeHubSegmentSelectedSwitched, QColor::fromRgbF(1, 1, 1, 0.12), QColor::fromRgbF(0.2, 0.2, 0.2, 0.12))
THEME_PAIR(themeFillProtectionSegment, QColor::fromRgbF(0.2f, 0.2f, 0.2f, 0.05f), QColor::fromRgbF(1, 1, 1, 0.05f))
THEME_PAIR(themeFillTabIndicator, QColor(255, 255, 255, 26), QColor(153, 153, 153, 40))
THEME_PAIR(themeFillAdvertClose, QColor(255, 255, 255, 51), QColor(0, 0, 0, 51))
THEME_PAIR(themeFillIndicatorPlate, QColor::fromRgbF(1, 1, 1, 0.1), QColor(250, 250, 250))
THEME_PAIR(themeFillLandscapeColor, QColor::fromRgbF(1, 1, 1, 0.1), QColor(51, 51, 51, 26))

// ---- Gradients by theme
// Dark: a deep blue under the grey captions and the profit colours, which a light blue would wash out.
THEME_PAIR(themePositionsHeaderTop, QColor(28, 58, 96), QColor(219, 223, 255))
THEME_PAIR(themePositionsHeaderBottom, QColor(53, 68, 87), QColor(255, 255, 255))
THEME_PAIR(themeReportStripeStart, QColor(35, 101, 172, 0), QColor(175, 214, 255, 0))
THEME_PAIR(themeReportStripeEnd, QColor(18, 42, 83), QColor(226, 237, 255))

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
FIXED(fundsIncrease, QColor(8, 172, 134))
FIXED(fundsDecrease, QColor(255, 89, 89))
FIXED(highlightOrange, QColor(255, 143, 31))
FIXED(rebateVoidRed, QColor(217, 80, 90))
FIXED(demoPurple, QColor(135, 124, 255))
FIXED(profitGreen, QColor(0, 158, 74))
FIXED(navChangeRed, QColor(255, 114, 114))
FIXED(historyStateOrange, QColor(255, 116, 43))
FIXED(strategySampleRise, QColor(244, 53, 71))
FIXED(strategyRowWarnRed, QColor(255, 109, 109))
FIXED(warnButtonRed, QColor(255, 107, 107))
FIXED(quoteChangeDefault, QColor(255, 255, 255))

// ---- Greys
FIXED(unchangedGrey, QColor(137, 150, 170))
FIXED(inactiveGrey, QColor(153, 153, 153))
FIXED(instrumentCodeGrey, QColor(119, 119, 119))
FIXED(emptyTextGrey, QColor(102, 102, 102))
FIXED(placeholderGrey, QColor(191, 191, 191))
FIXED(cameraTipText, QColor(102, 102, 102))
FIXED(unitGrey, QColor(170, 170, 170))
FIXED(systemLightGrey, QColor(170, 170, 170))
FIXED(noteGrey, QColor(158, 158, 158))
FIXED(infoIconGrey, QColor(77, 77, 77))
FIXED(cardBorderGrey, QColor(153, 153, 153, 51))

// ---- Fills, backdrops and shadows
FIXED(tipBackground, QColor(21, 26, 32))
FIXED(gaugeTrack, withAlpha(textOnAccent(), 110))
FIXED(graphStroke, QColor(255, 149, 0))
FIXED(reportBarTint, QColor(178, 213, 253))
FIXED(guideButtonFill, QColor(255, 255, 255))
FIXED(iconPlate, QColor(255, 255, 255))
FIXED(snapshotBackground, QColor(255, 255, 255))
FIXED(templateIconFill, QColor(255, 255, 255))
FIXED(toastBackground, QColor(0, 0, 0, 153))
FIXED(pushBannerBackground, QColor(32, 34, 43, 242))
FIXED(pushBannerBody, QColor(255, 255, 255, 204))
FIXED(backdropBase, QColor(0, 0, 0))
FIXED(videoBackdrop, backdropBase())
FIXED(backdropDim, QColor(0, 0, 0, 153))
FIXED(backdropDeep, QColor(0, 0, 0, 178))
FIXED(backdropDeepLandscape, QColor::fromRgbF(0, 0, 0, 0.7))
FIXED(backdropAlertList, QColor(0, 0, 0, 179))
FIXED(backdropHalf, QColor(0, 0, 0, 128))
FIXED(backdropPrompt, QColor(0, 0, 0, 102))
FIXED(shutterRing, QColor(231, 235, 255))
FIXED(blurExtraLightTint, QColor(255, 255, 255, 150))
FIXED(blurLightTint, QColor(255, 255, 255, 90))
FIXED(blurDarkTint, QColor(0, 0, 0, 110))
FIXED(sheetHandle, QColor(255, 255, 255, 178))
FIXED(sheetHandlePulled, QColor(255, 255, 255))
FIXED(floatingShadow, QColor(0, 0, 0))
FIXED(cardShadow, floatingShadow())
FIXED(formTopShadow, QColor(0, 0, 0, 10))
FIXED(strategyBarShadow, QColor(255, 72, 106, 8))
FIXED(instrumentBarShadow, QColor(255, 72, 106, 8))
FIXED(advertCloseFill, QColor(0, 0, 0, 26))
FIXED(pageDotSelected, QColor(255, 255, 255))
FIXED(pageDotNormal, QColor(Qt::gray))
FIXED(demoFieldBorder, QColor(128, 128, 128, 128))
FIXED(qrModule, QColor(0, 0, 0))
FIXED(qrBackground, QColor(255, 255, 255))

// ---- Gradients
FIXED(rewardGradientEnd, QColor(250, 81, 81))
FIXED(disabledGradient, QColor(189, 189, 189))
FIXED(progressLowStart, QColor(255, 94, 77))
FIXED(progressHighStart, QColor(173, 255, 201))
FIXED(progressPlainStart, QColor(255, 161, 161))
FIXED(progressPlainEnd, QColor(255, 107, 107))
FIXED(payoutGradientStart, QColor(50, 131, 238))
FIXED(payoutGradientEnd, QColor(21, 107, 221))
FIXED(payoutShadowStart, QColor(162, 153, 255))
FIXED(payoutShadowEnd, QColor(123, 111, 255))
FIXED(depositGradientStart, QColor(248, 90, 14))
FIXED(depositGradientEnd, QColor(251, 79, 67))
FIXED(depositShadow, QColor(255, 114, 114))
FIXED(reportFadeStart, QColor(194, 221, 253, 0))
FIXED(reportFadeEnd, QColor(21, 26, 32))
FIXED(reportPictureTitle, QColor(0x1F, 0x3F, 0x8F))

// ---- Controls before they are styled
FIXED(stripDefaultMark, QColor(255, 0, 0))
FIXED(stripDefaultTitle, QColor(0, 0, 0))
FIXED(favouriteOn, QColor(255, 172, 51))
FIXED(favouriteOff, QColor(136, 153, 166))
FIXED(favouriteLine, QColor(250, 120, 68))
FIXED(indicatorLineDefault, QColor(238, 101, 147))

// ---- Charts
FIXED(chartDefaultCaption, QColor::fromRgbF(0.5f, 0.5f, 0.5f))
FIXED(chartDefaultRise, QColor::fromRgbF(1, 0, 0))
FIXED(chartDefaultFall, QColor::fromRgbF(0, 1, 0))
FIXED(chartSelectionLine, QColor::fromRgbF(2.f / 3, 2.f / 3, 2.f / 3))
FIXED(chartSelectionPoint, QColor::fromRgbF(1, 0.5f, 0))
FIXED(chartTripleBottomPattern, QColor(168, 85, 247))
FIXED(chartShapeFill, QColor(0, 0, 0))
FIXED(chartLabelText, QColor(255, 255, 255))
FIXED(chartIndicatorLabelText, QColor(0, 0, 0))
FIXED(chartHeightSliderTint, QColor(255, 0, 0))

// ---- Charts by theme
THEME_PAIR(themeChartTagFill, QColor(133, 133, 133), QColor(122, 122, 122))
THEME_PAIR(themeBackgroundChartInfo, QColor::fromRgbF(0.192f, 0.208f, 0.231f, 0.85f), QColor::fromRgbF(1, 1, 1, 0.85f))

// ---- General settings
FIXED(logoutRed, QColor(250, 82, 53))
FIXED(settingsEntryDot, QColor(255, 0, 0))
THEME_PAIR(themeTextLanguageRow, QColor(232, 233, 234), QColor(51, 51, 51, 204))
// ---- Me page
FIXED(highlightOrangeFill, withAlpha(highlightOrange(), 51))
FIXED(closingBannerEdge, QColor(255, 102, 68))
FIXED(closingBannerTint, withAlpha(warningRed(), 26))

// ---- Invite rewards and rebates
// The invite page's own washes; its accents are the app's blue and orange.
THEME_PAIR(themeInvitePage, hex("#8CA3DF"), hex("#FED4BC"))
THEME_PAIR(themeInviteCard, hex("#343E6F"), hex("#FFF8C6"))
THEME_PAIR(themeInviteHighlight, hex("#EEE076"), themeInviteCard().at(1))
THEME_PAIR(themeInviteBar, hex("#005DB2"), highlightOrange())
THEME_PAIR(themeInviteRow, withAlpha(textOnAccent(), 26), textOnAccent())
THEME_PAIR(themeInviteDrawTitle, themeBlueColor(), highlightOrange())
THEME_PAIR(themeInviteButtonStart, themeBlueColor(), hex("#FF7071"))
THEME_PAIR(themeInviteButtonEnd, themeBlueColor(), highlightOrange())
THEME_PAIR(themeInvitePosterTip, themeInviteBar().at(0), hex("#FF6609"))
FIXED(inviteRebateOrange, hex("#FF5E1F"))
FIXED(invitePosterText, hex("#3D3D3D"))
FIXED(inviteRulesTab, highlightOrange())
THEME_PAIR(themeRulesButtonHover, hex("#E0E0E0"), hex("#4F4F4F"))
THEME_PAIR(themeActivityBanner, hex("#2E2321"), hex("#FFECDE"))
FIXED(activityOrange, hex("#FF8000"))
THEME_PAIR(themeActivityPage, QColor(50, 87, 131), QColor(207, 226, 251))
THEME_PAIR(themeActivityBar, QColor(73, 120, 178), QColor(96, 167, 255))
THEME_PAIR(themeActivityCard, hex("#000040"), textOnAccent())
THEME_PAIR(themeActivityTagPanel, QColor(71, 81, 123), QColor(51, 51, 51, 51))
THEME_PAIR(themeActivityButtonIdle, withAlpha(textOnAccent(), 51), QColor(51, 51, 51, 51))
THEME_PAIR(themeActivityChipStart, QColor(18, 42, 83), QColor(131, 151, 255))
THEME_PAIR(themeActivityChipEnd, QColor(35, 101, 172, 0), QColor(216, 216, 216, 0))
FIXED(activityDemoCover, QColor(0, 0, 0, 179))
FIXED(couponUsedRed, QColor(236, 67, 86))
FIXED(couponExpiredValue, QColor(105, 105, 105))
FIXED(couponTimeText, QColor(61, 61, 61, 204))
THEME_PAIR(themeCouponSegment, withAlpha(textOnAccent(), 26), QColor(51, 51, 51, 26))
THEME_PAIR(themeCouponSegmentSelected, withAlpha(textOnAccent(), 31), QColor(51, 51, 51, 31))
THEME_PAIR(themeCouponSegmentText, textOnAccent(), QColor(51, 51, 51))
FIXED(couponPopupTitle, QColor(254, 184, 110))
THEME_PAIR(themeCouponPopupText, hex("#3555E1"), hex("#BF4934"))
THEME_PAIR(themeCouponPopupValue, hex("#4488FF"), hex("#FF5544"))

// ---- Deposit
THEME_PAIR(themeBackgroundVoucherSheet, hex("#1B232A"), hex("#FAFAFA"))
THEME_PAIR(themeBackgroundPresetTile, hex("#151A20"), hex("#F8F8F8"))
FIXED(depositCreditedRed, strategySampleRise())

// Built documents: the app's text colours; the article card's own dark background.
THEME_PAIR(documentText, themeTextPrimary().at(0), themeTextPrimary().at(1))
THEME_PAIR(documentSecondaryText, withAlpha(documentText().at(0), 153), withAlpha(documentText().at(1), 153))
THEME_PAIR(documentLine, withAlpha(documentText().at(0), 26), withAlpha(documentText().at(1), 26))
THEME_PAIR(documentModule, hex("#20222E"), themeBackgroundElevated().at(1))
FIXED(documentSourceText, inactiveGrey())
THEME_PAIR(documentScrollIndicator, kit::rgba(255, 255, 255, 0.5), kit::rgba(0, 0, 0, 0.35))
FIXED(outsidePageBackground, QColor(255, 255, 255))
// Support pages.
FIXED(supportAboutPage, hex("#EFF7FF"))
THEME_PAIR(themeSupportHint, withAlpha(textOnAccent(), 128), withAlpha(backdropBase(), 128))
FIXED(supportPendingRed, navChangeRed())
THEME_PAIR(themeSupportQuestionText, withAlpha(themeTextSoft().at(0), 204), withAlpha(textOnLight(), 204))
FIXED(supportCardShadow, QColor(91, 91, 91, 5))
FIXED(listTitleCardShadow, QColor(91, 91, 91, 5))
FIXED(commissionInfoTint, QColor(153, 153, 153))

// ---- Identity verification
THEME_PAIR(themeTextCurrentStep, QColor(255, 255, 255, 230), QColor(51, 51, 51, 230))
FIXED(pendingStepGrey, QColor(120, 120, 120))
FIXED(verifiedDepositGreen, QColor(94, 213, 168))

// ---- Weekly calendar
THEME_PAIR(themeWeeklyCalendarPage, themeBackgroundPage().at(0), hex("#5B6EF9"))
THEME_PAIR(themeWeeklyCalendarBar, tipBackground(), QColor(91, 110, 249))
THEME_PAIR(themeWeeklyCalendarCard, documentModule().at(0), themeBackgroundElevated().at(1))
FIXED(weeklyCalendarTitle, QColor(255, 255, 176))
FIXED(weeklyCalendarSlogan, invitePosterText())
THEME_PAIR(themeCalendarEconomyTile, themeBackgroundMuted().at(0), hex("#F8F8F8"))
THEME_PAIR(themeHomeBarIcon, hex("#FFFFFF"), hex("#5B5B5B"))

#undef THEME_PAIR
#undef FIXED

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

} // namespace GlobalPicker
