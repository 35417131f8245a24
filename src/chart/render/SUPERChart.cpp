/*
 * Describes the SUPER indicator as a single line of the trend kind, with one callback for the
 * value and one for the direction of each bar.
 */
#include "chart/render/SUPERChart.h"

#include "chart/indicators/IndicatorKey.h"

#include <cmath>

template class IndicatorLineSet<SUPERConfiguration, SUPERAlgorithm>;

std::size_t SUPERConfiguration::hash() const { return IndicatorKey::combine(period, multiplier); }

namespace {
// The caller must pass an element of the SUPER output, as nothing checks the type here.
const SUPERIndicator& trend(const void* e) { return *static_cast<const SUPERIndicator*>(e); }
} // namespace

SUPERChart::SUPERChart(int period, double multiplier)
    : IndicatorLineSet({period, multiplier}, SUPERAlgorithm{period, multiplier},
                       {{ChartLine::Kind::trend, QString(), QColor(), [](const void* e) { return std::optional(trend(e).value); },
                         [](const void* e) { return trend(e).isUp; }}}) {}

std::optional<QString> SUPERChart::title() const {
    const double m = configuration.multiplier;
    // Whole multipliers lose their decimals: 3 gives "SUPER(10, 3):" and 2.5 gives "SUPER(10,
    // 2.5):".
    const QString multiplier = m == std::trunc(m) ? QString::number(static_cast<long long>(m)) : QString::asprintf("%.1f", m);
    return QStringLiteral("SUPER(%1, %2):").arg(configuration.period).arg(multiplier);
}
