#pragma once

#include "kit/theme/Theme.h"

#include <QColor>

// The colours that only the chart layer uses, beside it so that a new one rebuilds only this layer. They
// belong to the one palette (same namespace, same rules as foundation/GlobalPicker.h).
namespace GlobalPicker {

// ---- Text and tints
// The icons of the chart settings buttons.
const kit::ColorPicker& themeTintChartSettings();

// ---- Fills, backdrops and shadows
// An icon drawn as a template before it is tinted.
const QColor& templateIconFill();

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
// Text of an indicator caption drawn on its own.
const QColor& chartIndicatorLabelText();

// ---- Charts by theme
// The chart info panel.
const kit::ColorPicker& themeBackgroundChartInfo();
// The row titles of the chart info panel.
const kit::ColorPicker& themeChartInfoCaption();
// The periods not chosen in the period bar.
const kit::ColorPicker& themePeriodTitleIdle();
// The pill behind the chosen period.
const kit::ColorPicker& themePeriodPill();

// ---- In the colour of the line drawn
// The time-share line's area: its gradient's top and bottom, and the halo of the pulse at its end.
QColor timeShareAreaTop(const QColor& lineColour);
QColor timeShareAreaBottom(const QColor& lineColour);
QColor timeSharePulseHalo(const QColor& lineColour);
// The area under a trend line, in its rise or fall colour.
QColor trendLineArea(const QColor& lineColour);

} // namespace GlobalPicker
