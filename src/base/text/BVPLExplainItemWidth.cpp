#include "base/text/BVPLExplainItemWidth.h"

#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "kit/text/EqualWidthDigits.h"
#include "kit/text/TextMeasure.h"

#include <QFontMetricsF>
#include <algorithm>

QFont explainValueFont() { return kit::systemFont(scaledToWidth(14), kit::FontWeight::Semibold); }

double explainItemWidth(const BVPLExplainModel& item) {
    const QFont valueFont = explainValueFont();
    const double valueWidth = kit::measureText(kit::equalWidthDigits(item.value, valueFont), valueFont, 0).width();
    const double titleWidth = QFontMetricsF(appFont(scaledToWidth(12))).horizontalAdvance(item.title);
    return std::max(valueWidth, titleWidth);
}
