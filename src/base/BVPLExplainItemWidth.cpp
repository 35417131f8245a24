#include "base/BVPLExplainItemWidth.h"

#include "base/AppFont.h"
#include "base/ScreenMetrics.h"

#include <QFontMetricsF>
#include <algorithm>

namespace {

// Digits set at equal width: every digit takes the advance of the widest one.
double tabularDigitsWidth(const QString& text, const QFont& font) {
    const QFontMetricsF metrics(font);
    double widestDigit = 0;
    for (QChar digit = u'0'; digit <= u'9'; digit = QChar(digit.unicode() + 1))
        widestDigit = std::max(widestDigit, metrics.horizontalAdvance(digit));
    QString others;
    qsizetype digits = 0;
    for (QChar c : text) {
        if (c >= u'0' && c <= u'9') ++digits;
        else others.append(c);
    }
    return metrics.horizontalAdvance(others) + double(digits) * widestDigit;
}

} // namespace

double explainItemWidth(const BVPLExplainModel& item) {
    const double valueWidth =
        tabularDigitsWidth(item.value, kit::systemFont(scaledToWidth(14), kit::FontWeight::Semibold));
    const double titleWidth = QFontMetricsF(appFont(scaledToWidth(12))).horizontalAdvance(item.title);
    return std::max(valueWidth, titleWidth);
}
