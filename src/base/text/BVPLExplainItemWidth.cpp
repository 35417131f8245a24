/*
 * Finds the one-line width of an explanation item by measuring value and title, each in its own
 * font, and keeping the wider.
 */
#include "base/text/BVPLExplainItemWidth.h"

#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "kit/text/EqualWidthDigits.h"
#include "kit/text/TextMeasure.h"

#include <QFontMetricsF>
#include <algorithm>

namespace {

// Design font sizes of a profit-and-loss explanation item, scaled to the screen width where used.
struct ExplainItemStyle {
    double valueFontSize = Design::bodyFont;
    double titleFontSize = Design::captionFont;
};
constexpr ExplainItemStyle kExplainItem{};

} // namespace

QFont explainValueFont() { return kit::systemFont(scaledToWidth(kExplainItem.valueFontSize), kit::FontWeight::Semibold); }

double explainItemWidth(const BVPLExplainModel& item) {
    const QFont valueFont = explainValueFont();
    // The digits are evened out before measuring, with the same font, because the value is shown
    // that way; the raw string could come out at a different width.
    const double valueWidth = kit::measureText(kit::equalWidthDigits(item.value, valueFont), valueFont, 0).width();
    const double titleWidth = QFontMetricsF(appFont(scaledToWidth(kExplainItem.titleFontSize))).horizontalAdvance(item.title);
    return std::max(valueWidth, titleWidth);
}
