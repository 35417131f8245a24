#pragma once

#include "kit/theme/Theme.h"

#include <QColor>
#include <QList>

// The app's one palette: every colour of the screens above the kit has a name, and code elsewhere types no
// colour of its own (scripts/check-palette rejects a literal). A name says what the colour is for. The names
// that several layers use are here; those of one layer are in that layer's palette (src/<layer>/palette/<Layer>Palette.h,
// same namespace), so that a new colour rebuilds only the layer that uses it.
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
// The profit evaluation panel.
const kit::ColorPicker& themeBackgroundEvaluation();
// The close-all alert.
const kit::ColorPicker& themeBackgroundCloseAll();
// The chosen segment of a system-style segmented control.
const kit::ColorPicker& themeSegmentSelected();
// The verification reminder of the market list.
const kit::ColorPicker& themeBackgroundVerify();

// ---- Text and tints
// Text and icons.
const kit::ColorPicker& themeTextPrimary();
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

// ---- Translucent fills over the page: white in the dark theme, the text grey in the light one
// Option boxes and fields on a card.
const kit::ColorPicker& themeFillSubtle();
// Segment bars on a card.
const kit::ColorPicker& themeFillSubtleInverse();
// Chips and boxes; list separators.
const kit::ColorPicker& themeFillSoft();
// Chart grids, setting plates and progress tracks.
const kit::ColorPicker& themeFillFaint();
// Toggle and code boxes.
const kit::ColorPicker& themeFillToggle();
// The close button of the positions advert.
const kit::ColorPicker& themeFillAdvertClose();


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
// Coupons, rewards and the current margin level.
const QColor& highlightOrange();
// The demo-account tag.
const QColor& demoPurple();
// A profit figure before its first quote.
const QColor& profitGreen();
// The change of an instrument in the navigation bar before its quote.
const QColor& navChangeRed();
// The sample figures of the strategy report.
const QColor& strategySampleRise();
// Outlined warning buttons: one-click close, the current strategy's warning.
const QColor& warnButtonRed();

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
// The note at the foot of the close sheet.
const QColor& noteGrey();

// ---- Fills, backdrops and shadows
// The dark tip bubble of the order form.
const QColor& tipBackground();
// The button of a feature guide over its dark backdrop.
const QColor& guideButtonFill();
// The colour a sheet backdrop dims towards.
const QColor& backdropBase();
// The dimmed backdrop behind sheets, pickers and popups.
const QColor& backdropDim();
// The deep backdrop behind alerts and covers.
const QColor& backdropDeep();
// The backdrop behind the order share sheet.
const QColor& backdropHalf();
// The backdrop behind a prompt alert.
const QColor& backdropPrompt();
// The shadow of a floating entry.
const QColor& floatingShadow();
// The shadow of the Me page's funds card (drawn at 0.1).
const QColor& cardShadow();
// The shadow above the instrument page's bottom bar.
const QColor& instrumentBarShadow();
// The chosen dot of a page control.
const QColor& pageDotSelected();
// The other dots of a page control.
const QColor& pageDotNormal();

// ---- Gradients
// The far end of the reward and coupon gradients.
const QColor& rewardGradientEnd();
// The withdrawal button gradient.
const QColor& payoutGradientStart();
const QColor& payoutGradientEnd();
// The withdrawal button shadow.
const QColor& payoutShadowStart();
const QColor& payoutShadowEnd();


// ---- Charts
// Text on the chart price and time tags.
const QColor& chartLabelText();

// ---- Charts by theme
// The price and time tags of a chart.
const kit::ColorPicker& themeChartTagFill();



// ---- Built documents: the pages the app writes itself (message, announcement and article details)
// Their text.
const kit::ColorPicker& documentText();


// ---- Rise and fall
// The five rise-and-fall palettes of the trading settings, each a (first, second) pair; which of the two marks
// a rise is the user's choice (BVTradeColorManager). The fourth palette's second colour follows the theme.
QList<QList<QColor>> trendPalettes(int themeIndex);

// ---- Invite rewards and rebates
// The invite page's cards (statistics and ranking, the rules popup).
const kit::ColorPicker& themeInviteCard();
// The poster's slogans on white.
const QColor& invitePosterText();
// The ranking's number badges by place (0 to 9; the medal places are clear).
const QList<QColor>& inviteRankBadges();
const kit::ColorPicker& themeActivityCard();




} // namespace GlobalPicker
