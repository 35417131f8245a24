#pragma once

#include <QColor>

// The base colours of a chart.
struct Style {
    QColor captionColor = QColor::fromRgbF(0.5f, 0.5f, 0.5f);
    QColor upColor = QColor::fromRgbF(1, 0, 0);
    QColor downColor = QColor::fromRgbF(0, 1, 0);
    QColor selectionIndicatorLineColor = QColor::fromRgbF(2.f / 3, 2.f / 3, 2.f / 3);
    QColor selectionIndicatorPointColor = QColor::fromRgbF(1, 0.5f, 0);
};
