#include "chart/indicators/ChartFonts.h"

#include "chart/Model/ChartMetrics.h"

#include <QFontMetricsF>
#include <cmath>

QFont chartAppFont(double designSize, const QWidget* inside) {
    QFont font;
    font.setWeight(QFont::Normal);
    font.setPixelSize(std::max(1, int(std::lround(chartScaledToWidth(designSize, inside)))));
    return font;
}

double chartTextWidth(const QString& text, double designSize, const QWidget* inside) {
    return QFontMetricsF(chartAppFont(designSize, inside)).horizontalAdvance(text);
}
