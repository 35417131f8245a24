/*
 * Gives a chart its starting colours, copied from fixed palette entries when a Style is created,
 * so none follows the theme.
 */
#pragma once

#include "chart/palette/ChartPalette.h"

#include <QColor>

// The base colours of a chart.
struct Style {
    QColor captionColor = GlobalPicker::chartDefaultCaption();
    QColor upColor = GlobalPicker::chartDefaultRise();
    QColor downColor = GlobalPicker::chartDefaultFall();
    QColor selectionIndicatorLineColor = GlobalPicker::chartSelectionLine();
    QColor selectionIndicatorPointColor = GlobalPicker::chartSelectionPoint();
};
