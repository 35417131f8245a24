#pragma once

#include "chart/indicators/LineConfiguration.h"
#include "chart/indicators/RSIAlgorithm.h"
#include "chart/indicators/WRAlgorithm.h"
#include "chart/render/LineSetChart.h"

using RSIConfiguration = LineConfiguration<struct RSITag>;
using WRConfiguration = LineConfiguration<struct WRTag>;

// The line sets' bodies compile once, in RSIChart.cpp.
extern template class IndicatorLineSet<RSIConfiguration, RSIAlgorithm>;
extern template class IndicatorLineSet<WRConfiguration, WRAlgorithm>;

// One RSI line of the RSI pane, captioned "RSI(<period>):<value>".
class RSIChart : public IndicatorLineSet<RSIConfiguration, RSIAlgorithm> {
public:
    RSIChart(int period, QColor color);
};

// One Williams %R line of the WR pane, captioned "WR(<period>):<value>".
class WRChart : public IndicatorLineSet<WRConfiguration, WRAlgorithm> {
public:
    WRChart(int period, QColor color);
};
