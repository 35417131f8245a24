#pragma once

#include "kit/theme/Theme.h"

#include <QColor>

// The colours that only the trade layer uses, beside it so that a new one rebuilds only this layer. They
// belong to the one palette (same namespace, same rules as foundation/GlobalPicker.h).
namespace GlobalPicker {

// ---- Backgrounds
// The search field of instrument lists.
const kit::ColorPicker& themeBackgroundSearch();
// The share and screenshot screens.
const kit::ColorPicker& themeBackgroundShare();
// The list of the share screen.
const kit::ColorPicker& themeBackgroundShareList();
// The bands of the instrument detail panel.
const kit::ColorPicker& themeBackgroundDetailBand();
// The number badge of a market or menu row.
const kit::ColorPicker& themeBackgroundMarketBadge();
// The order type box of the order form.
const kit::ColorPicker& themeBackgroundOrderType();
// The strategy report.
const kit::ColorPicker& themeBackgroundStrategyReport();
// The chosen preview of the market style switch.
const kit::ColorPicker& themeBorderStyleChosen();
// The band of a skeleton block while its content loads.
const kit::ColorPicker& themeSkeletonBand();
// The lighter middle that slides along a skeleton block.
const kit::ColorPicker& themeSkeletonShimmer();

// ---- Text and tints
// Secondary text of strategy cards.
const kit::ColorPicker& themeTextMuted();
// The add-to-watchlist action.
const kit::ColorPicker& themeTextAction();
// The text and icon of the verification reminder.
const kit::ColorPicker& themeTintVerify();
// The close price of the open-info panel.
const kit::ColorPicker& themeTextClosePrice();
// The close value of the landscape bar.
const kit::ColorPicker& themeTextLandscapeClose();

// ---- Translucent fills over the page: white in the dark theme, the text grey in the light one
// Closed-market fills and pill borders.
const kit::ColorPicker& themeFillStrong();
// The closed-market banner.
const kit::ColorPicker& themeFillClosedBanner();
// The segment bar of the market hub.
const kit::ColorPicker& themeFillHubSegment();
// The chosen segment of the market hub.
const kit::ColorPicker& themeHubSegmentSelected();
// The chosen segment of the market hub after a theme switch while it is open.
const kit::ColorPicker& themeHubSegmentSelectedSwitched();
// The plates of the landscape indicator screen.
const kit::ColorPicker& themeFillIndicatorPlate();
// The colour choices of the landscape chart.
const kit::ColorPicker& themeFillLandscapeColor();

// ---- The primary text colour made translucent, by theme
// The hairlines between rows and under headers.
const kit::ColorPicker& themeHairline();
// The line above the order form's chart.
const kit::ColorPicker& themeOrderChartTopLine();
// The lines of the period and indicator switch bars.
const kit::ColorPicker& themeSwitchBarLine();
// The line under the landscape indicator switch.
const kit::ColorPicker& themeLandscapeSwitchFooterLine();
// The dividers of the one-click figures.
const kit::ColorPicker& themeOneClickDivider();
// Captions, column titles and section headings.
const kit::ColorPicker& themeTextCaption();
// Tips, placeholders and a signal without a direction.
const kit::ColorPicker& themeTextHint();
// The titles of the closed-market details.
const kit::ColorPicker& themeTextPanelTitle();
// The disclaimer of a strategy's notes.
const kit::ColorPicker& themeTextDisclaimer();
// The chosen industry of the market's industry sheet.
const QColor& industryChosenTitle();
// An indicator name not chosen on the landscape indicator screen.
const kit::ColorPicker& themeTextIndicatorIdle();
// The prompt of the instrument search field.
const kit::ColorPicker& themeTextSearchPrompt();
// The chosen indicator button of the index panel.
const kit::ColorPicker& themeIndicatorButtonHighlight();

// ---- Gradients by theme
// The stripe of the strategy report, clear end.
const kit::ColorPicker& themeReportStripeStart();
// The stripe of the strategy report, solid end.
const kit::ColorPicker& themeReportStripeEnd();

// ---- States
// The warning button of a strategy row.
const QColor& strategyRowWarnRed();
// The change of a quote before the first price.
const QColor& quoteChangeDefault();

// ---- Greys
// The unit beside a one-click amount.
const QColor& unitGrey();
// The border of a market card.
const QColor& cardBorderGrey();

// ---- Fills, backdrops and shadows
// The track of the sentiment gauge.
const QColor& gaugeTrack();
// The navigation bar over the strategy report.
const QColor& reportBarTint();
// The navigation bar over the strategy report before it scrolls: its tint, clear.
const QColor& reportBarTintClear();
// The badges and pills of strategy cards and the band of the closed-market details.
const QColor& accentTintFill();
// The save button of the alert pages while it cannot save.
const QColor& accentDisabledFill();
// The chosen row of the landscape indicator screen.
const QColor& indicatorRowSelected();
// The neutral count of the technical summary and the gauge's neutral share.
const QColor& neutralSignalFill();
// The neutral band of the technical summary's gauge.
const QColor& gaugeNeutralSegment();
// The white plate behind an instrument icon.
const QColor& iconPlate();
// The backdrop behind the landscape menus and confirmations.
const QColor& backdropDeepLandscape();
// The backdrop behind the alert list confirmation.
const QColor& backdropAlertList();
// The shadow above the order form.
const QColor& formTopShadow();
// The shadow above the strategy bottom bar.
const QColor& strategyBarShadow();

// ---- Gradients
// The clear end of the fade under the strategy report picture.
const QColor& reportFadeStart();
// The dark end of the fade under the strategy report picture.
const QColor& reportFadeEnd();
// The strategy report picture's title, dark blue on the light header picture in either theme.
const QColor& reportPictureTitle();

// ---- Controls before they are styled
// An indicator line colour before its setting is read.
const QColor& indicatorLineDefault();

// ---- Charts
// The chart-height slider of the chart settings.
const QColor& chartHeightSliderTint();

// ---- Invite rewards and rebates
// The instrument page's activity banner and its texts.
const kit::ColorPicker& themeActivityBanner();
const QColor& activityOrange();

// ---- Order form, watchlist, market, strategies, alerts, bottom bar, tab and panels
// The unselected titles of the alert hub's segmented control (primary text at 0.6; after a theme
// switch, strong text at 0.6).
const kit::ColorPicker& themeHubSegmentTitle();
const kit::ColorPicker& themeHubSegmentTitleSwitched();
// A region chip of the market list that is not chosen: its title (primary text at 0.8) and outline (at 0.3).
const kit::ColorPicker& themeRegionChipText();
const kit::ColorPicker& themeRegionChipBorder();

// ---- Charts' bars, the instrument page and its menu (trade/indicators, landscape, kline, instrument)
// An unselected title of the period bar and of the instrument page's tabs.
const kit::ColorPicker& themeTabTitleIdle();
// An unselected title of the landscape chart's period bar, once the theme has changed under it.
const kit::ColorPicker& themeTabTitleIdleLandscape();
// The same before any theme change: the primary text colour at 0.7.
const kit::ColorPicker& themeTabTitleIdleLandscapeFirst();
// The pill behind the chosen period of the period bar.
const kit::ColorPicker& themeTabPill();
// The line under the instrument page's navigation bar.
const kit::ColorPicker& themeDetailBarLine();
// The checked row of the instrument menu.
const QColor& menuRowChecked();

// ---- Fills in the rise or fall colour in force
// The period tag of an AI strategy card: its border and its fill.
QColor strategyPeriodBorder(const QColor& directionColour);
QColor strategyPeriodFill(const QColor& directionColour);
// The circle behind an alert's direction mark.
QColor alertDirectionFill(const QColor& directionColour);
// The strong end of a market row's price flash; fainter in the light theme.
QColor marketFlashStrong(const QColor& directionColour, int themeIndex);

} // namespace GlobalPicker
