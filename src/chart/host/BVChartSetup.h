#pragma once

#include "chart/model/ChartOption.h"
#include "chart/render/AnyChartRenderer.h"
#include "chart/render/ChartGroup.h"
#include "kit/theme/Theme.h"

#include <QString>
#include <vector>

class BVChartIndicatorManage;
class ChartDescriptor;

// How a K-line chart is assembled from its host's state: which panes exist, in which order and
// with which heights and formatters, and which renderers each pane holds. Every chart of the
// trading screens (instrument page, landscape screen, order, position and pending charts) builds
// its descriptor here from the state it keeps; nothing is remembered between builds.
namespace BVChartSetup {

struct State {
    ChartOption chartOptions;
    bool isTimeShare = false;
    double mainHeight = 0;  // height of the price pane
    int pricePrecision = 2;
    // The landscape screen writes the KDJ, RSI and WR values as whole numbers.
    bool wholeNumberOscillators = false;
    // The indicator parameters; the app-wide store when none.
    const BVChartIndicatorManage* indicators = nullptr;
    // The latest-price tag's fill per theme; the instrument chart's when empty.
    kit::ColorPicker latestPriceFill;
    // The long-press price label without the price-alert button (the order form's chart).
    bool plainSelectedPrice = false;
};

// The indicators drawn now: those whose switch and shown flag ("MA" and "MAS", ...) are both on;
// volume also needs the instrument to have volume data.
ChartOption storedChartOptions(bool hasVolume);
// The price-pane indicators of storedChartOptions (never a sub-chart): what the detail pages' charts draw.
ChartOption storedMainChartOptions();
// The price-pane indicators whose shown flag ("S&RS", "MAS", "EMAS", "BOLLS", "SARS", "SUPERS") is
// on, whatever their switches; the order form's chart reads them once.
ChartOption shownMainChartOptions();

std::vector<ChartGroup> makeChartGroups(const State& state);
ChartDescriptor makeChartDescriptor(const State& state);
ChartGroup makeMainChartGroup(const State& state);
std::vector<AnyChartRenderer> makeMainChartRenderers(const State& state);

std::vector<AnyChartRenderer> makeVolumeChartRenderers(const BVChartIndicatorManage* indicators = nullptr);
std::vector<AnyChartRenderer> makeMACDChartRenderers(const BVChartIndicatorManage* indicators = nullptr);
std::vector<AnyChartRenderer> makeKDJChartRenderers(const BVChartIndicatorManage* indicators = nullptr);
std::vector<AnyChartRenderer> makeRSIChartRenderers(const BVChartIndicatorManage* indicators = nullptr);
std::vector<AnyChartRenderer> makeWRChartRenderers(const BVChartIndicatorManage* indicators = nullptr);

// Height of the chart: price pane, time axis and the sub-chart panes present.
double chartHeight(const State& state);

} // namespace BVChartSetup
