#pragma once

#include "chart/render/AnyChartRenderer.h"

#include <vector>

// The renderers of the time-axis pane that every chart places right below its main pane: the time
// labels ("dd/MM" in the exchange's zone for daily charts, "HH:mm" in the device's zone otherwise,
// from the stored "KLinePeriod") and the selected bar's time.
std::vector<AnyChartRenderer> makeTimeAxisChartGroup();
