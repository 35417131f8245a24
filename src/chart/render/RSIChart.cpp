#include "chart/render/RSIChart.h"

template class IndicatorLineSet<RSIConfiguration, RSIAlgorithm>;
template class IndicatorLineSet<WRConfiguration, WRAlgorithm>;

namespace {

// One line named "<name>(<period>):" in its colour.
std::vector<ChartLine> namedLine(const char* name, int period, const QColor& color) {
    return {{ChartLine::Kind::line, QString::fromLatin1(name) + u'(' + QString::number(period) + QStringLiteral("):"), color,
             [](const void* e) { return std::optional(*static_cast<const double*>(e)); }}};
}

} // namespace

RSIChart::RSIChart(int period, QColor color)
    : IndicatorLineSet({period, color}, RSIAlgorithm{period}, namedLine("RSI", period, color)) {}

WRChart::WRChart(int period, QColor color)
    : IndicatorLineSet({period, color}, WRAlgorithm{period}, namedLine("WR", period, color)) {}

