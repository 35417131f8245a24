/*
 * Describes two lines, resistance and support, that read separate fields of the same element.
 */
#include "chart/render/SupportLineChart.h"

template class IndicatorLineSet<SupportLineConfiguration, SupportLineAlgorithm>;

namespace {
const SupportLineIndicator& pivotLines(const void* e) { return *static_cast<const SupportLineIndicator*>(e); }
} // namespace

// A window of 0 reaches the algorithm as 1 but stays 0 in the configuration, so the title reads
// "S&R(0)" and the key differs from that of window 1.
SupportLineChart::SupportLineChart(int pivotWindow)
    : IndicatorLineSet({pivotWindow}, SupportLineAlgorithm{std::max(pivotWindow, 1), 3, 1e-7},
                       {{ChartLine::Kind::line, QStringLiteral("RES: "), QColor(), [](const void* e) { return pivotLines(e).resistance; },
                         nullptr, true, &Style::upColor, 2},
                        {ChartLine::Kind::line, QStringLiteral("SUP: "), QColor(), [](const void* e) { return pivotLines(e).support; },
                         nullptr, true, &Style::downColor, 2}}) {}

std::optional<QString> SupportLineChart::title() const { return QStringLiteral("S&R(%1)").arg(configuration.pivotWindow); }
