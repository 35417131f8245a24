#include "chart/view/ChartFonts.h"

#include "base/text/AppFont.h"

#include <QFontMetricsF>

double chartTextWidth(const QString& text, double designSize) {
    return QFontMetricsF(scaledRegularFont(designSize)).horizontalAdvance(text);
}
