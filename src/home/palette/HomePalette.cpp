#include "home/palette/HomePalette.h"

#include "foundation/PaletteDefinitions.h"
#include "foundation/palette/BackdropColors.h"
#include "foundation/palette/FeatureColors.h"
#include "foundation/palette/StateColors.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

namespace GlobalPicker {

// ---- Backgrounds
THEME_PAIR(themeHomeAdvertCloseFill, kit::rgba(255, 255, 255, 0.2), kit::rgba(0, 0, 0, 0.2))
THEME_PAIR(themeCalendarNeighbourDay, kit::rgba(255, 255, 255, 0.2), kit::rgb(214, 216, 225))
THEME_PAIR(themeCalendarDetailBand, hex("#000000"), hex("#FAFAFA"))
// The flash list's dashed timeline.
THEME_PAIR(themeFlashTimeline, kit::withAlpha(hex("#FFFFFF"), 0.2), kit::withAlpha(hex("#333333"), 0.2))

// ---- Text and tints
THEME_PAIR(themeTextInverse, hex("#333333"), hex("#FFFFFF"))

// ---- Greys
FIXED(systemLightGrey, QColor(170, 170, 170))

// ---- Messages
THEME_PAIR(themeMessageRowSwiped, hex("#2F3037"), hex("#E5E5E9"))
FIXED(channelButtonPressed, kit::withAlpha(themeBlueColor(), 0.5))

// ---- Built documents: the pages the app writes itself (message, announcement and article details)
THEME_PAIR(documentSecondaryText, withAlpha(documentText().at(0), 153), withAlpha(documentText().at(1), 153))
THEME_PAIR(documentLine, withAlpha(documentText().at(0), 26), withAlpha(documentText().at(1), 26))
THEME_PAIR(documentModule, hex("#20222E"), themeBackgroundElevated().at(1))
FIXED(documentSourceText, inactiveGrey())

// ---- Invite rewards and rebates
THEME_PAIR(themeActivityPage, QColor(50, 87, 131), QColor(207, 226, 251))
THEME_PAIR(themeActivityBar, QColor(73, 120, 178), QColor(96, 167, 255))
THEME_PAIR(themeActivityTagPanel, QColor(71, 81, 123), QColor(51, 51, 51, 51))
THEME_PAIR(themeActivityButtonIdle, withAlpha(textOnAccent(), 51), QColor(51, 51, 51, 51))
THEME_PAIR(themeActivityChipStart, QColor(18, 42, 83), QColor(131, 151, 255))
THEME_PAIR(themeActivityChipEnd, QColor(35, 101, 172, 0), QColor(216, 216, 216, 0))
FIXED(activityDemoCover, QColor(0, 0, 0, 179))
FIXED(couponUsedRed, QColor(236, 67, 86))
FIXED(couponCardTitle, QColor(0, 0, 0))
FIXED(couponExpiredValue, QColor(105, 105, 105))
FIXED(couponTimeText, QColor(61, 61, 61, 204))
THEME_PAIR(themeCouponSegment, withAlpha(textOnAccent(), 26), QColor(51, 51, 51, 26))
THEME_PAIR(themeCouponSegmentSelected, withAlpha(textOnAccent(), 31), QColor(51, 51, 51, 31))
THEME_PAIR(themeCouponSegmentText, textOnAccent(), QColor(51, 51, 51))
THEME_PAIR(themeCouponPages, themeBackgroundPage().at(0), hex("#FFFFFF"))
FIXED(couponPopupTitle, QColor(254, 184, 110))
FIXED(couponClaimButton, QColor(255, 127, 0))
THEME_PAIR(themeCouponPopupText, hex("#3555E1"), hex("#BF4934"))
THEME_PAIR(themeCouponPopupValue, hex("#4488FF"), hex("#FF5544"))

// ---- Weekly calendar
THEME_PAIR(themeWeeklyCalendarPage, themeBackgroundPage().at(0), hex("#5B6EF9"))
THEME_PAIR(themeWeeklyCalendarBar, tipBackground(), QColor(91, 110, 249))
THEME_PAIR(themeWeeklyCalendarCard, documentModule().at(0), themeBackgroundElevated().at(1))
THEME_PAIR(themeCalendarEconomyTile, themeBackgroundMuted().at(0), hex("#F8F8F8"))
FIXED(weeklyCalendarTitle, QColor(255, 255, 176))
FIXED(weeklyCalendarSlogan, invitePosterText())

// ---- Home page
THEME_PAIR(themeHomeBarIcon, hex("#FFFFFF"), hex("#5B5B5B"))
THEME_PAIR(themeHomeNoticeTime, themeTextPrimary().withAlpha(0.5).at(0), themeTextPrimary().withAlpha(0.5).at(1))
FIXED(homeProductPageDot, kit::withAlpha(themeBlueColor(), 0.3))
THEME_PAIR(themeHomeProductPage, hex("#20222E"), hex("#FFFFFF"))
THEME_PAIR(themeHomeProductSeparator, themeTextPrimary().withAlpha(0.1).at(0), themeTextPrimary().withAlpha(0.1).at(1))
THEME_PAIR(themeHomeButtonArea, hex("#20222E"), hex("#FFFFFF"))
THEME_PAIR(themeHomeButtonTitle, themeTextPrimary().withAlpha(0.8).at(0), themeTextPrimary().withAlpha(0.8).at(1))
FIXED(homeMoreTitle, QColor(153, 153, 153))
THEME_PAIR(themeHomeListTitleIdle, themeTextStrong().withAlpha(0.6).at(0), themeTextStrong().withAlpha(0.6).at(1))
THEME_PAIR(themeStatementContent, themeTextPrimary().withAlpha(0.8).at(0), themeTextPrimary().withAlpha(0.8).at(1))
FIXED(homeAdvertPageDot, kit::withAlpha(textOnAccent(), 0.5))

// ---- News
THEME_PAIR(themeNewsTag, themeTextPrimary().withAlpha(0.6).at(0), themeTextPrimary().withAlpha(0.6).at(1))
THEME_PAIR(themeNewsTime, themeTextPrimary().withAlpha(0.5).at(0), themeTextPrimary().withAlpha(0.5).at(1))
THEME_PAIR(themeNewsDivider, themeTextPrimary().withAlpha(0.1).at(0), themeTextPrimary().withAlpha(0.1).at(1))

// ---- Calendars
THEME_PAIR(themeCalendarSheetWeekday, themeTextPrimary().withAlpha(0.5).at(0), themeTextPrimary().withAlpha(0.5).at(1))
THEME_PAIR(themeCalendarRowDivider, themeTextPrimary().withAlpha(0.1).at(0), themeTextPrimary().withAlpha(0.1).at(1))
THEME_PAIR(themeCalendarStripWeekday, themeTextStrong().withAlpha(0.7).at(0), themeTextStrong().withAlpha(0.7).at(1))
FIXED(calendarStripSelectedWeekday, kit::withAlpha(textOnAccent(), 0.7))

// ---- Activities and vouchers
THEME_PAIR(themeActivityProgressTrack, themeTextPrimary().withAlpha(0.3).at(0), themeTextPrimary().withAlpha(0.3).at(1))
FIXED(activityTaskDoneFill, kit::withAlpha(themeBlueColor(), 0.2))
THEME_PAIR(themeCouponSegmentTextIdle, themeCouponSegmentText().withAlpha(0.6).at(0), themeCouponSegmentText().withAlpha(0.6).at(1))
THEME_PAIR(themeCouponTitleIdle, themeTextStrong().withAlpha(0.6).at(0), themeTextStrong().withAlpha(0.6).at(1))

QColor calendarEffectFill(const QColor& directionColour) { return kit::withAlpha(directionColour, 0.1); }

} // namespace GlobalPicker
