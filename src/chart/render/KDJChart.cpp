#include "chart/render/KDJChart.h"

#include "chart/indicators/IndicatorKey.h"

template class IndicatorLineSet<KDJConfiguration, KDJAlgorithm>;

std::size_t KDJConfiguration::hash() const {
    return IndicatorKey::combine(period, kPeriod, dPeriod, kColor, dColor, jColor);
}

namespace {
const KDJIndicator& kdj(const void* e) { return *static_cast<const KDJIndicator*>(e); }
} // namespace

KDJChart::KDJChart(KDJConfiguration c, ChartLineSwitches::KDJ shown)
    : IndicatorLineSet(c, KDJAlgorithm{c.period, c.kPeriod, c.dPeriod},
                       {{ChartLine::Kind::line, QStringLiteral("K:"), c.kColor, [](const void* e) { return std::optional(kdj(e).k); }},
                        {ChartLine::Kind::line, QStringLiteral("D:"), c.dColor, [](const void* e) { return std::optional(kdj(e).d); }},
                        {ChartLine::Kind::line, QStringLiteral("J:"), c.jColor, [](const void* e) { return std::optional(kdj(e).j); }}}) {
    setShownLines(shown);
}

void KDJChart::setShownLines(ChartLineSwitches::KDJ shown) {
    m_shown = shown;
    setShownRows({shown.kIsOpen, shown.dIsOpen, shown.jIsOpen});
}

std::optional<QString> KDJChart::title() const {
    return QStringLiteral("KDJ(%1,%2,%3)").arg(configuration.period).arg(configuration.kPeriod).arg(configuration.dPeriod);
}

std::optional<ExtremePoint> KDJChart::elementRange(const void* element) const {
    const auto range = kdj(element).extremes(m_shown);
    return ExtremePoint{range.first, range.second};
}
