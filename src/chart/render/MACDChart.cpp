#include "chart/render/MACDChart.h"

#include "chart/indicators/IndicatorKey.h"
#include "foundation/palette/TextColors.h"

template class IndicatorLineSet<MACDConfiguration, MACDAlgorithm>;

std::size_t MACDConfiguration::hash() const {
    return IndicatorKey::combine(shorterPeriod, longerPeriod, deaPeriod, diffColor, deaColor, minBarHeight);
}

namespace {
const MACDIndicator& macd(const void* e) { return *static_cast<const MACDIndicator*>(e); }
} // namespace

MACDChart::MACDChart(MACDConfiguration c, ChartLineSwitches::MACD shown)
    : IndicatorLineSet(c, MACDAlgorithm{c.shorterPeriod, c.longerPeriod, c.deaPeriod},
                       {{ChartLine::Kind::histogram, QStringLiteral("MACD:"), GlobalPicker::themeBlueColor(),
                         [](const void* e) { return macd(e).histogram; }},
                        {ChartLine::Kind::line, QStringLiteral("DIF:"), c.diffColor, [](const void* e) { return std::optional(macd(e).diff); }},
                        {ChartLine::Kind::line, QStringLiteral("DEA:"), c.deaColor, [](const void* e) { return macd(e).dea; }}},
                       c.minBarHeight) {
    setShownLines(shown);
}

void MACDChart::setShownLines(ChartLineSwitches::MACD shown) {
    m_shown = shown;
    setShownRows({true, shown.difIsOpen, shown.deaIsOpen}); // the histogram always shows
}

std::optional<QString> MACDChart::title() const {
    return QStringLiteral("MACD(%1,%2,%3)").arg(configuration.shorterPeriod).arg(configuration.longerPeriod).arg(configuration.deaPeriod);
}

std::optional<ExtremePoint> MACDChart::elementRange(const void* element) const {
    const auto range = macd(element).extremes(m_shown);
    return ExtremePoint{range.first, range.second};
}
