#pragma once

#include "kit/theme/Theme.h"

#include <QColor>

// The colours that only the positions layer uses, beside it so that a new one rebuilds only this layer. They
// belong to the one palette (same namespace, same rules as foundation/GlobalPicker.h).
namespace GlobalPicker {

// ---- Backgrounds
// The count badge of the positions header.
const kit::ColorPicker& themeBackgroundCountBadge();
// The count pill of a position row.
const kit::ColorPicker& themeBackgroundCountPill();
// The positions tab without positions.
const kit::ColorPicker& themeBackgroundNoPositions();
// A system-style segmented control.
const kit::ColorPicker& themeBackgroundSegment();

// ---- Gradients by theme
// The gradient of the positions header, top.
const kit::ColorPicker& themePositionsHeaderTop();
// The gradient of the positions header, bottom.
const kit::ColorPicker& themePositionsHeaderBottom();

// ---- States
// The state of a closed order in the history.
const QColor& historyStateOrange();

// ---- Greys
// The info icon of a pending-order detail.
const QColor& infoIconGrey();

// ---- Text and lines: the primary text colour at the opacity of each role
// Dividers of cards, rows and sheets, and the chart's lower lines on the detail pages.
const kit::ColorPicker& themePositionsDivider();
// The lines between the figures of a position's detail.
const kit::ColorPicker& themePositionsFigureDivider();
// The line above the chart of a position's or a pending order's detail.
const kit::ColorPicker& themePositionsChartTopLine();
// The selection block of the position detail's buttons.
const kit::ColorPicker& themePositionsButtonIndicator();
// The captions of the positions header's figures.
const kit::ColorPicker& themePositionsHeaderCaption();
// Hints and values not set: a pending order's empty levels, subtitles, the service link.
const kit::ColorPicker& themePositionsHint();
// The secondary lines of a card: prices, dates, order numbers.
const kit::ColorPicker& themePositionsSecondaryText();
// The arrow of a history row.
const kit::ColorPicker& themePositionsRowArrow();
// The question of the close-all confirmation.
const kit::ColorPicker& themePositionsCloseAllQuestion();
// The tips of the close sheets and alerts.
const kit::ColorPicker& themePositionsCloseTip();
// Titles a step softer than the text: the margin level's, the profit evaluation's.
const kit::ColorPicker& themePositionsSoftTitle();

// ---- Tints: a base colour at the opacity of each role
// The live mark of the positions bar.
const QColor& positionsLiveTint();
// The leverage badge of an order row.
const QColor& positionsLeverageFill();
const QColor& positionsEditPanelShadow();
// The margin level's bands: risky, to watch, safe.
const QColor& marginBandRiskFill();
const QColor& marginBandCautionFill();
const QColor& marginBandSafeFill();
// The advert card's page dots other than the current one.
const QColor& positionsAdvertDot();

} // namespace GlobalPicker
