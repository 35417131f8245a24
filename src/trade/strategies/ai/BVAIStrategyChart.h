#pragma once

#include <QStringList>

class ChartDescriptor;
class ChartView;
struct BVAIStrategyModel;

// The pattern chart of the strategy top views: the strategy's bars with the pattern's points joined
// over them and a dashed line at one price (the entry of a running strategy, the exit of an ended
// one), over a 18-high time axis. The price axis uses the instrument's digits as the chart engine
// holds them, the strategy's own while the engine knows none.
namespace BVAIStrategyChart {

// A chart view set up for the pattern (colours, grid, room on the right) with an empty pattern.
ChartView* makeChartView();
ChartDescriptor makeDescriptor(const QStringList& times, double price, int fallbackDigits);
// The pattern and the bars of `model`, the line at `price`.
void show(ChartView& chart, const BVAIStrategyModel& model, double price);
// The whole text as a plain number, else 0.
double plainPrice(const QString& text);

} // namespace BVAIStrategyChart
