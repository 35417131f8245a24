#pragma once

#include "chart/indicators/SupportLineAlgorithm.h"
#include "chart/render/LineSetChart.h"

struct SupportLineConfiguration {
    using Value = ReadonlyOffsetArray<SupportLineIndicator>;
    int pivotWindow = 5; // as passed by the caller, before the algorithm's lower bound of 1

    std::size_t hash() const { return std::hash<int>()(pivotWindow); }
    friend bool operator==(const SupportLineConfiguration&, const SupportLineConfiguration&) = default;
};

// The line set's bodies compile once, in SupportLineChart.cpp.
extern template class IndicatorLineSet<SupportLineConfiguration, SupportLineAlgorithm>;

// Resistance (up colour) and support (down colour) lines over the candles, 2 points wide.
class SupportLineChart : public IndicatorLineSet<SupportLineConfiguration, SupportLineAlgorithm> {
public:
    explicit SupportLineChart(int pivotWindow);

    ShapeLayer& resistanceLayer() const { return layer(0); }
    ShapeLayer& supportLayer() const { return layer(1); }

protected:
    std::optional<QString> title() const override;
};
