#pragma once

#include "chart/indicators/ExponentialMovingAverageAlgorithm.h"
#include "chart/indicators/LineConfiguration.h"
#include "chart/indicators/MovingAverageAlgorithm.h"
#include "chart/indicators/VolumeAlgorithm.h"
#include "chart/render/LineIndicatorChart.h"

// The line charts' bodies compile once, in MAChart.cpp.
extern template class LineIndicatorChart<MAConfiguration, MovingAverageAlgorithm>;
extern template class LineIndicatorChart<EMAConfiguration, ExponentialMovingAverageAlgorithm>;
extern template class LineIndicatorChart<VolumeConfiguration, VolumeAlgorithm>;

// Simple moving average of the close, over the candles.
class MAChart : public LineIndicatorChart<MAConfiguration, MovingAverageAlgorithm> {
public:
    MAChart(int period, QColor color)
        : LineIndicatorChart({period, color}, MovingAverageAlgorithm{period}, QStringLiteral("MA")) {}
};

// Exponential moving average of the close, over the candles.
class EMAChart : public LineIndicatorChart<EMAConfiguration, ExponentialMovingAverageAlgorithm> {
public:
    EMAChart(int period, QColor color)
        : LineIndicatorChart({period, color}, ExponentialMovingAverageAlgorithm{EMACalculator(period)},
                             QStringLiteral("EMA")) {}
};

// Moving average of the volume, over the volume bars.
class VolumeMAChart : public LineIndicatorChart<VolumeConfiguration, VolumeAlgorithm> {
public:
    VolumeMAChart(int period, QColor color)
        : LineIndicatorChart({period, color}, VolumeAlgorithm{period}, QStringLiteral("MA")) {}
};
