#pragma once

#include "chart/model/Style.h"

#include <QFont>
#include <QMarginsF>

// Sizes, line widths, caption layout and colours of one chart. Lengths are in points.
struct BVChartConfiguration {
    struct Pair {
        double h = 0;
        double v = 0;
    };

    double barWidth = 8;
    double spacing = 1;
    double shadowLineWidth = 1;
    double lineWidth = 1;
    QFont captionFont = defaultCaptionFont();
    QMarginsF captionPadding{8, 4, 8, 4}; // left, top, right, bottom
    Pair captionSpacing{4, 2};
    Pair gridInterval{120, 100};
    Style style;

    // A copy at a zoom scale: only the bar width follows the zoom.
    BVChartConfiguration scaled(double scale) const {
        BVChartConfiguration c = *this;
        c.barWidth *= scale;
        return c;
    }
    static QFont defaultCaptionFont();
};
