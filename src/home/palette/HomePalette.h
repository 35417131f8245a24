#pragma once

#include "kit/theme/Theme.h"

#include <QColor>

// The colours that only the home layer uses, beside it so that a new one rebuilds only this layer. They
// belong to the one palette (same namespace, same rules as foundation/GlobalPicker.h).
namespace GlobalPicker {

// ---- Backgrounds
// The close button's fill on the home page's advert carousel.
const kit::ColorPicker& themeHomeAdvertCloseFill();
// The numbers of the neighbouring months' days in a month calendar.
const kit::ColorPicker& themeCalendarNeighbourDay();
const kit::ColorPicker& themeFlashTimeline();
const kit::ColorPicker& themeCalendarDetailBand();

// ---- Text and tints
// Text on a fill of the primary text colour.
const kit::ColorPicker& themeTextInverse();

// ---- Greys
// The system's light grey: the fixed bar of the activity sheet.
const QColor& systemLightGrey();

// ---- Messages
// A message row while swiped open to its delete action.
const kit::ColorPicker& themeMessageRowSwiped();
// A notification channel's button while pressed: the accent at one half.
const QColor& channelButtonPressed();

// ---- Built documents: the pages the app writes itself (message, announcement and article details)
// Times and notes: the text colour at 0.6.
const kit::ColorPicker& documentSecondaryText();
// Dividers: the text colour at 0.1.
const kit::ColorPicker& documentLine();
// The boxes news articles carry (related items, questions, prices).
const kit::ColorPicker& documentModule();
// The source line of an article.
const QColor& documentSourceText();

// ---- Invite rewards and rebates
// The activity centre: the detail page and sheet behind their header, their bar once scrolled,
// the voucher cards, the task rows' tag panel, a claim button not yet earned, the done mark, the
// rules chip's fade (start and end), the demo notice's cover.
const kit::ColorPicker& themeActivityPage();
const kit::ColorPicker& themeActivityBar();
const kit::ColorPicker& themeActivityTagPanel();
const kit::ColorPicker& themeActivityButtonIdle();
const kit::ColorPicker& themeActivityChipStart();
const kit::ColorPicker& themeActivityChipEnd();
const QColor& activityDemoCover();
// My vouchers: the used and expired marks, the usable and used cards' titles, the amounts of expired vouchers, a usable voucher's
// time line, the title bar and its selection block.
const QColor& couponUsedRed();
const QColor& couponCardTitle();
const QColor& couponExpiredValue();
const QColor& couponTimeText();
const kit::ColorPicker& themeCouponSegment();
// Behind my vouchers' pages.
const kit::ColorPicker& themeCouponPages();
const kit::ColorPicker& themeCouponSegmentSelected();
const kit::ColorPicker& themeCouponSegmentText();
// The special-coupon popup: its title, the coupon's name and unit, and its amount.
const QColor& couponPopupTitle();
const kit::ColorPicker& themeCouponPopupText();
const kit::ColorPicker& themeCouponPopupValue();
// The coupon popup's claim button.
const QColor& couponClaimButton();

// ---- Weekly calendar
// The page behind the week's cards, and the bar once scrolled (at the scroll's alpha).
const kit::ColorPicker& themeWeeklyCalendarPage();
const kit::ColorPicker& themeWeeklyCalendarBar();
// The day cards' rows below the first.
const kit::ColorPicker& themeWeeklyCalendarCard();
// A release tile in an economy's grid on the calendar's featured page.
const kit::ColorPicker& themeCalendarEconomyTile();
// The banner's title over its picture, and the closing banner's slogan.
const QColor& weeklyCalendarTitle();
const QColor& weeklyCalendarSlogan();

// ---- Home page
// The home bar's message and service icons.
const kit::ColorPicker& themeHomeBarIcon();
// The date of a row of the home page's notices.
const kit::ColorPicker& themeHomeNoticeTime();
// The page dots of the hot products that are not shown.
const QColor& homeProductPageDot();
// The hot products' pages behind their rows, and the line under each row.
const kit::ColorPicker& themeHomeProductPage();
const kit::ColorPicker& themeHomeProductSeparator();
// The button area under the notices, and its buttons' titles.
const kit::ColorPicker& themeHomeButtonArea();
const kit::ColorPicker& themeHomeButtonTitle();
// The "more" of the hot products' title row.
const QColor& homeMoreTitle();
// The home lists' titles that are not selected.
const kit::ColorPicker& themeHomeListTitleIdle();
// The text of the changed-terms sheet.
const kit::ColorPicker& themeStatementContent();
// The page dots of the home adverts that are not shown.
const QColor& homeAdvertPageDot();

// ---- News
// A news row's tag, its time and its divider.
const kit::ColorPicker& themeNewsTag();
const kit::ColorPicker& themeNewsTime();
const kit::ColorPicker& themeNewsDivider();

// ---- Calendars
// The weekday names of the month calendar sheet.
const kit::ColorPicker& themeCalendarSheetWeekday();
// The dividers of the calendars' day rows and of the weekly events.
const kit::ColorPicker& themeCalendarRowDivider();
// The weekday of a day in the week strip, and of the selected day on its accent fill.
const kit::ColorPicker& themeCalendarStripWeekday();
const QColor& calendarStripSelectedWeekday();

// ---- Activities and vouchers
// The track of an activity task's progress bar.
const kit::ColorPicker& themeActivityProgressTrack();
// The mark of a task done.
const QColor& activityTaskDoneFill();
// The titles of the voucher kinds not selected, on the voucher page's own bar and once the bar has
// switched to the theme's colours.
const kit::ColorPicker& themeCouponSegmentTextIdle();
const kit::ColorPicker& themeCouponTitleIdle();

// The fill behind a calendar effect tag: the colour of its direction (the user's rise or fall colour,
// or the unchanged grey) at one tenth.
QColor calendarEffectFill(const QColor& directionColour);

} // namespace GlobalPicker
