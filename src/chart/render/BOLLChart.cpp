/*
 * Draws Bollinger bands as three rows of a line set, whose template is instantiated here. Each row
 * reads its value from an untyped element through band, and the switches in m_shown decide both
 * which rows show and which lines count in elementRange.
 */
#include "chart/render/BOLLChart.h"

#include "chart/indicators/IndicatorKey.h"

#include <cmath>

template class IndicatorLineSet<BOLLConfiguration, BollingerBandsAlgorithm>;

std::size_t BOLLConfiguration::hash() const {
    return IndicatorKey::combine(period, standardDeviationMultiplier, lowerColor, middleColor, upperColor);
}

namespace {
// The cast is unchecked: the pointer must be to a BOLLIndicator.
const BOLLIndicator& band(const void* e) { return *static_cast<const BOLLIndicator*>(e); }
} // namespace

BOLLChart::BOLLChart(BOLLConfiguration c, ChartLineSwitches::Boll shown)
    : IndicatorLineSet(c, BollingerBandsAlgorithm{c.period, c.standardDeviationMultiplier},
                       {{ChartLine::Kind::line, QStringLiteral("MB:"), c.middleColor, [](const void* e) { return std::optional(band(e).middle); }},
                        {ChartLine::Kind::line, QStringLiteral("LB:"), c.lowerColor, [](const void* e) { return std::optional(band(e).lower); }},
                        {ChartLine::Kind::line, QStringLiteral("UB:"), c.upperColor, [](const void* e) { return std::optional(band(e).upper); }}}) {
    // Captioned middle, lower, upper; stacked lower, middle, upper.
    setRowDepths({1, 0, 2});
    setShownLines(shown);
}

void BOLLChart::setShownLines(ChartLineSwitches::Boll shown) {
    m_shown = shown;
    // The order must match the constructor's rows: middle, lower, upper.
    setShownRows({shown.midIsOpen, shown.lowerIsOpen, shown.upperIsOpen});
}

std::optional<QString> BOLLChart::title() const {
    // The multiplier is cut to a whole number for the title, so 20 and 2.5 give "BOLL(20, 2)".
    return QStringLiteral("BOLL(%1, %2)")
        .arg(configuration.period)
        .arg(static_cast<long long>(std::trunc(configuration.standardDeviationMultiplier)));
}

std::optional<ExtremePoint> BOLLChart::elementRange(const void* element) const {
    const auto range = band(element).extremes(m_shown);
    if (!range) return std::nullopt;
    return ExtremePoint{range->first, range->second};
}
