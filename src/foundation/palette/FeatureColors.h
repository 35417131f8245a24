#pragma once

#include "kit/theme/Theme.h"

#include <QColor>
#include <QList>

// Colours of single features that several layers draw: the charts' tags, the documents the app builds, the
// rise-and-fall palettes and the invite pages.
// Part of the one palette (foundation/GlobalPicker.h says its rules); the values are in GlobalPicker.cpp.
namespace GlobalPicker {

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
// The fill behind a mark or a text in a rise or fall colour (a buy or sell badge, a strategy's direction, an
// alert's side, a market row's price box): that colour at 0.2.
QColor directionTint(const QColor& directionColour);

// ---- Invite rewards and rebates
// The invite page's cards (statistics and ranking, the rules popup).
const kit::ColorPicker& themeInviteCard();
// The poster's slogans on white.
const QColor& invitePosterText();
// The ranking's number badges by place (0 to 9; the medal places are clear).
const QList<QColor>& inviteRankBadges();
const kit::ColorPicker& themeActivityCard();

} // namespace GlobalPicker
