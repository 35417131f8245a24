#pragma once

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QString>

// What a strip cell draws for one title, filled by the data sources.
struct BVSegmentedTitleItem {
    QString title;
    double textWidth = 0;
    int numberOfLines = 1;
    QColor normalColor, currentColor, selectedColor;
    QFont normalFont, selectedFont;
    bool isZoomEnabled = false;
    double normalZoomScale = 1, currentZoomScale = 1, selectedZoomScale = 1.2;
    bool isStrokeWidthEnabled = false;
    double normalStrokeWidth = 0, currentStrokeWidth = 0, selectedStrokeWidth = -2;
    bool isMaskEnabled = false;
    bool isSelectedAnimable = false;
    bool isSelected = false;
    QRectF indicatorRect;

    // Count badges; set on the items of the strips that count (number items).
    bool hasBadge = false;
    int number = 0;
    QString numberString;
    QColor numberBackgroundColor, numberTextColor;
    double numberWidthIncrement = 10;
    QFont numberFont;
    QPointF numberOffset;
    double numberHeight = 14;
};
