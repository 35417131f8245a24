#pragma once

#include "kit/theme/Theme.h"

#include <QColor>
#include <QList>

// The app's one palette: every colour of the screens above the kit has a name here, and code elsewhere types
// no colour of its own (scripts/check-palette rejects a literal). A name says what the colour is for.
// Theme pairs are pickers of the kit's theme switcher, dark theme (index 0) first, light second: bind them with
// kit::themeBackgroundColor and the like, or read `.at(index)` inside a theme binding and `.current()` once.
// Fixed colours are the same in both themes. Two names may share a value where they serve different purposes.
namespace GlobalPicker {

// ---- Backgrounds
// Screens and lists.
const kit::ColorPicker& themeBackgroundPage();
// Screens and lists on white.
const kit::ColorPicker& themeBackgroundBase();
// Cards, alerts and sheets.
const kit::ColorPicker& themeBackgroundElevated();
// Sheets and the blocks of the order form.
const kit::ColorPicker& themeBackgroundElevatedAlt();
// Input fields.
const kit::ColorPicker& themeBackgroundMuted();
// The tab bar, the bottom bars and the window behind them.
const kit::ColorPicker& themeBackgroundBar();
// Notice sheets.
const kit::ColorPicker& themeBackgroundSheet();
// Notice sheets on the page colour.
const kit::ColorPicker& themeBackgroundSheetPage();
// Search boxes, the index bar and note bands.
const kit::ColorPicker& themeBackgroundInset();
// Tiles and chips on a card.
const kit::ColorPicker& themeBackgroundTile();
// The search field of instrument lists.
const kit::ColorPicker& themeBackgroundSearch();
// The search field of the watchlist search bar.
const kit::ColorPicker& themeBackgroundSearchBar();
// The share and screenshot screens.
const kit::ColorPicker& themeBackgroundShare();
// The list of the share screen.
const kit::ColorPicker& themeBackgroundShareList();
// The sign-in screens.
const kit::ColorPicker& themeBackgroundLogin();
// The phone-number field of sign-in.
const kit::ColorPicker& themeBackgroundLoginField();
// The secondary buttons of sign-in.
const kit::ColorPicker& themeBackgroundLoginButton();
// The profit evaluation panel.
const kit::ColorPicker& themeBackgroundEvaluation();
// The date buttons of the record filter.
const kit::ColorPicker& themeBackgroundDateButton();
// The bands of the instrument detail panel.
const kit::ColorPicker& themeBackgroundDetailBand();
// The count badge of the positions header.
const kit::ColorPicker& themeBackgroundCountBadge();
// The count pill of a position row.
const kit::ColorPicker& themeBackgroundCountPill();
// The number badge of a market or menu row.
const kit::ColorPicker& themeBackgroundMarketBadge();
// The order type box of the order form.
const kit::ColorPicker& themeBackgroundOrderType();
// A prompt alert.
const kit::ColorPicker& themeBackgroundPrompt();
// The buttons of a prompt alert.
const kit::ColorPicker& themeBorderPrompt();
// The close-all alert.
const kit::ColorPicker& themeBackgroundCloseAll();
// The secure-mode explanation sheet (the close-all alert's colours).
const kit::ColorPicker& themeBackgroundExplainSheet();
// The positions tab without positions.
const kit::ColorPicker& themeBackgroundNoPositions();
// The strategy report.
const kit::ColorPicker& themeBackgroundStrategyReport();
// The logo band of a shared picture.
const kit::ColorPicker& themeBackgroundShareLogo();
// The floating tab bar.
const kit::ColorPicker& themeBackgroundFloatingTabBar();
// The shadow of the floating tab bar.
const kit::ColorPicker& themeTabBarShadow();
// The progress HUD.
const kit::ColorPicker& themeBackgroundHUD();
// A system-style segmented control.
const kit::ColorPicker& themeBackgroundSegment();
// The chosen segment of a system-style segmented control.
const kit::ColorPicker& themeSegmentSelected();
// The verification reminder of the market list.
const kit::ColorPicker& themeBackgroundVerify();
// The chosen preview of the market style switch.
const kit::ColorPicker& themeBorderStyleChosen();
// The backdrop of the error cover.
const kit::ColorPicker& themeBackdropErrorCover();
// The band of a skeleton block while its content loads.
const kit::ColorPicker& themeSkeletonBand();
// The lighter middle that slides along a skeleton block.
const kit::ColorPicker& themeSkeletonShimmer();
// The close button's fill on the home page's advert carousel.
const kit::ColorPicker& themeHomeAdvertCloseFill();
// The numbers of the neighbouring months' days in a month calendar.
const kit::ColorPicker& themeCalendarNeighbourDay();

// ---- Text and tints
// Text and icons.
const kit::ColorPicker& themeTextPrimary();
// Text on a fill of the primary text colour.
const kit::ColorPicker& themeTextInverse();
// Chosen titles in pure white or black.
const kit::ColorPicker& themeTextStrong();
// Secondary titles: the text colour at 0.8.
const kit::ColorPicker& themeTextSecondary();
// Tertiary text: the text colour at 0.6.
const kit::ColorPicker& themeTextTertiary();
// Faded text, icons and borders: the text colour at one half.
const kit::ColorPicker& themeTextFaded();
// Placeholders of search fields.
const kit::ColorPicker& themeTextPlaceholder();
// The text of strategy cards.
const kit::ColorPicker& themeTextSoft();
// Secondary text of strategy cards.
const kit::ColorPicker& themeTextMuted();
// The caption of an empty document photo area.
const kit::ColorPicker& themeTextPhotoSlot();
// The add-to-watchlist action.
const kit::ColorPicker& themeTextAction();
// The chosen tab and the count badge of the tab bar.
const kit::ColorPicker& themeAccentTabBar();
// The text and icon of the verification reminder.
const kit::ColorPicker& themeTintVerify();
// The close price of the open-info panel.
const kit::ColorPicker& themeTextClosePrice();
// The close value of the landscape bar.
const kit::ColorPicker& themeTextLandscapeClose();
// The arrow of the order form choice rows.
const kit::ColorPicker& themeTintChoiceArrow();
// The icons of the chart settings buttons.
const kit::ColorPicker& themeTintChartSettings();

// ---- Translucent fills over the page: white in the dark theme, the text grey in the light one
// Option boxes and fields on a card.
const kit::ColorPicker& themeFillSubtle();
// Segment bars on a card.
const kit::ColorPicker& themeFillSubtleInverse();
// Chips and boxes; list separators.
const kit::ColorPicker& themeFillSoft();
// Closed-market fills and pill borders.
const kit::ColorPicker& themeFillStrong();
// Chart grids, setting plates and progress tracks.
const kit::ColorPicker& themeFillFaint();
// Toggle and code boxes.
const kit::ColorPicker& themeFillToggle();
// The closed-market banner.
const kit::ColorPicker& themeFillClosedBanner();
// The selection band of a date picker.
const kit::ColorPicker& themeFillDateSelection();
// The segment bar of the market hub.
const kit::ColorPicker& themeFillHubSegment();
// The chosen segment of the market hub.
const kit::ColorPicker& themeHubSegmentSelected();
// The chosen segment of the market hub after a theme switch while it is open.
const kit::ColorPicker& themeHubSegmentSelectedSwitched();
// The segment bar of the protection block.
const kit::ColorPicker& themeFillProtectionSegment();
// The chosen-tab mark of the floating tab bar.
const kit::ColorPicker& themeFillTabIndicator();
// The close button of the positions advert.
const kit::ColorPicker& themeFillAdvertClose();
// The plates of the landscape indicator screen.
const kit::ColorPicker& themeFillIndicatorPlate();
// The colour choices of the landscape chart.
const kit::ColorPicker& themeFillLandscapeColor();

// ---- Gradients by theme
// The gradient of the positions header, top.
const kit::ColorPicker& themePositionsHeaderTop();
// The gradient of the positions header, bottom.
const kit::ColorPicker& themePositionsHeaderBottom();
// The stripe of the strategy report, clear end.
const kit::ColorPicker& themeReportStripeStart();
// The stripe of the strategy report, solid end.
const kit::ColorPicker& themeReportStripeEnd();

// ---- Accent and text on fills (the same in both themes)
// The accent of highlighted controls, links and chosen marks.
const QColor& themeBlueColor();
// The fill behind a chosen accent chip.
const QColor& accentSelectionFill();
// Text and icons on the accent and other coloured or dark fills.
const QColor& textOnAccent();
// Disabled text on the accent.
const QColor& textOnAccentDisabled();
// Text on a light fill that stays light in both themes.
const QColor& textOnLight();

// ---- States
// Warnings, and a margin level below 100 %.
const QColor& warningRed();
// Warnings inside the order form and the closed-market notice.
const QColor& alertRed();
// A margin level from 100 % to 200 %.
const QColor& cautionYellow();
// A margin level of 200 % or more; a safe or falling state.
const QColor& safeGreen();
// Badges, new-item dots and risk marks.
const QColor& badgeRed();
// A funds change that adds to the balance, and one that takes from it.
const QColor& fundsIncrease();
const QColor& fundsDecrease();
// Coupons, rewards and the current margin level.
const QColor& highlightOrange();
// The state of a voided rebate.
const QColor& rebateVoidRed();
// The demo-account tag.
const QColor& demoPurple();
// A profit figure before its first quote.
const QColor& profitGreen();
// The change of an instrument in the navigation bar before its quote.
const QColor& navChangeRed();
// The state of a closed order in the history.
const QColor& historyStateOrange();
// The sample figures of the strategy report.
const QColor& strategySampleRise();
// The warning button of a strategy row.
const QColor& strategyRowWarnRed();
// Outlined warning buttons: one-click close, the current strategy's warning.
const QColor& warnButtonRed();
// The change of a quote before the first price.
const QColor& quoteChangeDefault();

// ---- Greys
// A price, change or profit that did not move.
const QColor& unchangedGrey();
// Unselected tabs, closed markets, info icons and secondary marks.
const QColor& inactiveGrey();
// The code under an instrument name.
const QColor& instrumentCodeGrey();
// The text of an empty list.
const QColor& emptyTextGrey();
// Placeholders of the sign-in and code fields.
const QColor& placeholderGrey();
// The instructions under the document camera.
const QColor& cameraTipText();
// The unit beside a one-click amount.
const QColor& unitGrey();
// The note at the foot of the close sheet.
const QColor& noteGrey();
// The info icon of a pending-order detail.
const QColor& infoIconGrey();
// The border of a market card.
const QColor& cardBorderGrey();
// The system's light grey: the fixed bar of the activity sheet.
const QColor& systemLightGrey();

// ---- Fills, backdrops and shadows
// The dark tip bubble of the order form.
const QColor& tipBackground();
// The track of the sentiment gauge.
const QColor& gaugeTrack();
// The line of a graph view.
const QColor& graphStroke();
// The navigation bar over the strategy report.
const QColor& reportBarTint();
// The button of a feature guide over its dark backdrop.
const QColor& guideButtonFill();
// The white plate behind an instrument icon.
const QColor& iconPlate();
// Behind a snapshot of a view without a background of its own.
const QColor& snapshotBackground();
// An icon drawn as a template before it is tinted.
const QColor& templateIconFill();
// The background of a toast.
const QColor& toastBackground();
// A push banner.
const QColor& pushBannerBackground();
// The body text of a push banner.
const QColor& pushBannerBody();
// The colour a sheet backdrop dims towards.
const QColor& backdropBase();
// Behind a video while no frame shows (the backdrop's black).
const QColor& videoBackdrop();
// The dimmed backdrop behind sheets, pickers and popups.
const QColor& backdropDim();
// The deep backdrop behind alerts and covers.
const QColor& backdropDeep();
// The backdrop behind the landscape menus and confirmations.
const QColor& backdropDeepLandscape();
// The backdrop behind the alert list confirmation.
const QColor& backdropAlertList();
// The backdrop behind the order share sheet.
const QColor& backdropHalf();
// The backdrop behind a prompt alert.
const QColor& backdropPrompt();
// The ring of the document camera's shutter.
const QColor& shutterRing();
// The tint of an extra-light blurred backdrop.
const QColor& blurExtraLightTint();
// The tint of a light blurred backdrop.
const QColor& blurLightTint();
// The tint of a dark blurred backdrop.
const QColor& blurDarkTint();
// The drag handle of a sheet.
const QColor& sheetHandle();
// The drag handle of a sheet pulled down.
const QColor& sheetHandlePulled();
// The shadow of a floating entry.
const QColor& floatingShadow();
// The shadow of the Me page's funds card (drawn at 0.1).
const QColor& cardShadow();
// The shadow above the order form.
const QColor& formTopShadow();
// The shadow above the strategy bottom bar.
const QColor& strategyBarShadow();
// The shadow above the instrument page's bottom bar.
const QColor& instrumentBarShadow();
// The close button of the opening advert.
const QColor& advertCloseFill();
// The chosen dot of a page control.
const QColor& pageDotSelected();
// The other dots of a page control.
const QColor& pageDotNormal();
// The field border of the keyboard demo screen.
const QColor& demoFieldBorder();
// The dark modules of a QR code.
const QColor& qrModule();
// The light modules of a QR code.
const QColor& qrBackground();

// ---- Gradients
// The far end of the reward and coupon gradients.
const QColor& rewardGradientEnd();
// A reward gradient that cannot be used.
const QColor& disabledGradient();
// The start of a progress bar below one half.
const QColor& progressLowStart();
// The start of a full progress bar.
const QColor& progressHighStart();
// The start of a plain progress bar.
const QColor& progressPlainStart();
// The end of a plain progress bar.
const QColor& progressPlainEnd();
// The withdrawal button gradient.
const QColor& payoutGradientStart();
const QColor& payoutGradientEnd();
// The withdrawal button shadow.
const QColor& payoutShadowStart();
const QColor& payoutShadowEnd();
// The deposit button gradient.
const QColor& depositGradientStart();
const QColor& depositGradientEnd();
// The deposit button shadow.
const QColor& depositShadow();
// The soft shadow of the rebates lists' card of column titles, in the light theme.
const QColor& listTitleCardShadow();
// The info button beside a rebate's commission in the friend's trade.
const QColor& commissionInfoTint();
// The clear end of the fade under the strategy report picture.
const QColor& reportFadeStart();
// The dark end of the fade under the strategy report picture.
const QColor& reportFadeEnd();
// The strategy report picture's title, dark blue on the light header picture in either theme.
const QColor& reportPictureTitle();

// ---- Controls before they are styled
// The selected title, count and indicator line of a strip before it is styled.
const QColor& stripDefaultMark();
// A strip title before it is styled.
const QColor& stripDefaultTitle();
// The favourite button when on, and its burst.
const QColor& favouriteOn();
// The favourite button when off.
const QColor& favouriteOff();
// The sparks of the favourite button.
const QColor& favouriteLine();
// An indicator line colour before its setting is read.
const QColor& indicatorLineDefault();

// ---- Charts
// Chart captions before a style is set.
const QColor& chartDefaultCaption();
// Rising candles before a style is set.
const QColor& chartDefaultRise();
// Falling candles before a style is set.
const QColor& chartDefaultFall();
// The cross-hair lines of a chart.
const QColor& chartSelectionLine();
// The cross-hair point before a style is set.
const QColor& chartSelectionPoint();
// The triple-bottom pattern drawn on a chart.
const QColor& chartTripleBottomPattern();
// A chart shape fill before one is set.
const QColor& chartShapeFill();
// Text on the chart price and time tags.
const QColor& chartLabelText();
// Text of an indicator caption drawn on its own.
const QColor& chartIndicatorLabelText();
// The chart-height slider of the chart settings.
const QColor& chartHeightSliderTint();

// ---- Charts by theme
// The price and time tags of a chart.
const kit::ColorPicker& themeChartTagFill();
// The chart info panel.
const kit::ColorPicker& themeBackgroundChartInfo();

// ---- General settings
// The logout button of the settings screen.
const QColor& logoutRed();
// The dot of a settings entry not opened yet.
const QColor& settingsEntryDot();
// The title of the language row of the Me page.
const kit::ColorPicker& themeTextLanguageRow();
// ---- Me page
// The tag behind a highlight-orange text ("未验证" on the security row).
const QColor& highlightOrangeFill();
// The edge of the account-closing banner.
const QColor& closingBannerEdge();
// The faint red wash over the account-closing banner's card.
const QColor& closingBannerTint();

// ---- Messages
// A message row while swiped open to its delete action.
const kit::ColorPicker& themeMessageRowSwiped();

// ---- Built documents: the pages the app writes itself (message, announcement and article details)
// Their text.
const kit::ColorPicker& documentText();
// Times and notes: the text colour at 0.6.
const kit::ColorPicker& documentSecondaryText();
// Dividers: the text colour at 0.1.
const kit::ColorPicker& documentLine();
// The boxes news articles carry (related items, questions, prices).
const kit::ColorPicker& documentModule();
// The source line of an article.
const QColor& documentSourceText();
// A built document's scroll bar: white in the dark theme, black in the light one, both see-through.
const kit::ColorPicker& documentScrollIndicator();
// Under an outside page (the web checkout's payment pages): a browser's white, whatever the theme,
// so that a page without a background of its own reads as its site meant it.
const QColor& outsidePageBackground();

// ---- Support pages
// The about page's own light page and its bar, in both themes.
const QColor& supportAboutPage();
// The feedback form's hint over the empty text.
const kit::ColorPicker& themeSupportHint();
// A feedback entry still waiting for a reply.
const QColor& supportPendingRed();
// Help-centre question rows.
const kit::ColorPicker& themeSupportQuestionText();
// The faint shadow of the feedback picture area.
const QColor& supportCardShadow();

// ---- Rise and fall
// The five rise-and-fall palettes of the trading settings, each a (first, second) pair; which of the two marks
// a rise is the user's choice (BVTradeColorManager). The fourth palette's second colour follows the theme.
QList<QList<QColor>> trendPalettes(int themeIndex);

// ---- Invite rewards and rebates
// The invite page behind its header picture.
const kit::ColorPicker& themeInvitePage();
// The invite page's cards (statistics and ranking, the rules popup).
const kit::ColorPicker& themeInviteCard();
// The invite slogans and the pill behind the rebate line.
const kit::ColorPicker& themeInviteHighlight();
// The invite page's bar once scrolled (at the scroll's alpha).
const kit::ColorPicker& themeInviteBar();
// Rows and blocks on an invite card: white at a tenth in the dark theme, white in the light one.
const kit::ColorPicker& themeInviteRow();
// The title of the earnings card's transfer button.
const kit::ColorPicker& themeInviteDrawTitle();
// The invite-now button's gradient, right end then left end.
const kit::ColorPicker& themeInviteButtonStart();
const kit::ColorPicker& themeInviteButtonEnd();
// The poster's line over its QR code.
const kit::ColorPicker& themeInvitePosterTip();
// The rebate line on the invite pills.
const QColor& inviteRebateOrange();
// The poster's slogans on white.
const QColor& invitePosterText();
// The rules page's show-more button under the pointer.
const kit::ColorPicker& themeRulesButtonHover();
// The title tab of the rules popup.
const QColor& inviteRulesTab();
// The ranking's number badges by place (0 to 9; the medal places are clear).
const QList<QColor>& inviteRankBadges();
// The instrument page's activity banner and its texts.
const kit::ColorPicker& themeActivityBanner();
const QColor& activityOrange();
// The activity centre: the detail page and sheet behind their header, their bar once scrolled,
// the voucher cards, the task rows' tag panel, a claim button not yet earned, the done mark, the
// rules chip's fade (start and end), the demo notice's cover.
const kit::ColorPicker& themeActivityPage();
const kit::ColorPicker& themeActivityBar();
const kit::ColorPicker& themeActivityCard();
const kit::ColorPicker& themeActivityTagPanel();
const kit::ColorPicker& themeActivityButtonIdle();
const kit::ColorPicker& themeActivityChipStart();
const kit::ColorPicker& themeActivityChipEnd();
const QColor& activityDemoCover();
// My vouchers: the used and expired marks, the amounts of expired vouchers, a usable voucher's
// time line, the title bar and its selection block.
const QColor& couponUsedRed();
const QColor& couponExpiredValue();
const QColor& couponTimeText();
const kit::ColorPicker& themeCouponSegment();
const kit::ColorPicker& themeCouponSegmentSelected();
const kit::ColorPicker& themeCouponSegmentText();
// The special-coupon popup: its title, the coupon's name and unit, and its amount.
const QColor& couponPopupTitle();
const kit::ColorPicker& themeCouponPopupText();
const kit::ColorPicker& themeCouponPopupValue();
// The deposit voucher chooser.
const kit::ColorPicker& themeBackgroundVoucherSheet();
// An amount preset of the deposit page.
const kit::ColorPicker& themeBackgroundPresetTile();
// The amount the deposit credits.
const QColor& depositCreditedRed();

// ---- Identity verification
// The current step of the review progress: the text colour at 0.9.
const kit::ColorPicker& themeTextCurrentStep();
// A review step still to come.
const QColor& pendingStepGrey();
// The deposit call of a verified identity.
const QColor& verifiedDepositGreen();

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

} // namespace GlobalPicker
