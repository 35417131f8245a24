#pragma once

#include <QColor>

// The states of the palette: warnings, cautions, safe states, badges and highlights, and the greys of what is
// inactive, unchanged or empty. The same in both themes.
// Part of the one palette (foundation/GlobalPicker.h says its rules); the values are in GlobalPicker.cpp.
namespace GlobalPicker {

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

} // namespace GlobalPicker
