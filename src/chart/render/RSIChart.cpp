/*
 * Builds the RSI and WR charts, each a line set of one line, from a shared line description.
 */
#include "chart/render/RSIChart.h"

#include <cmath>

// The header declares these instantiations extern, so the bodies must be emitted here or linking
// fails.
template class IndicatorLineSet<RSIConfiguration, RSIAlgorithm>;
template class IndicatorLineSet<WRConfiguration, WRAlgorithm>;

namespace {

// One line named "<name>(<period>):" in its colour; an undefined value (NaN) is no value.
std::vector<ChartLine> namedLine(const char* name, int period, const QColor& color) {
    return {{ChartLine::Kind::line, QString::fromLatin1(name) + u'(' + QString::number(period) + QStringLiteral("):"), color,
             [](const void* e) {
                 // The element arrives untyped: the cast holds only while both algorithms output
                 // plain doubles.
                 const double value = *static_cast<const double*>(e);
                 return std::isnan(value) ? std::nullopt : std::optional(value);
             }}};
}

} // namespace

RSIChart::RSIChart(int period, QColor color)
    : IndicatorLineSet({period, color}, RSIAlgorithm{period}, namedLine("RSI", period, color)) {}

WRChart::WRChart(int period, QColor color)
    : IndicatorLineSet({period, color}, WRAlgorithm{period}, namedLine("WR", period, color)) {}

