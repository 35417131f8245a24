#pragma once

#include "chart/indicators/SUPERAlgorithm.h"
#include "chart/render/LineSetChart.h"

struct SUPERConfiguration {
    using Value = ReadonlyOffsetArray<SUPERIndicator>;
    int period = 10;
    double multiplier = 3;

    std::size_t hash() const;
    friend bool operator==(const SUPERConfiguration&, const SUPERConfiguration&) = default;
};

// The line set's bodies compile once, in SUPERChart.cpp.
extern template class IndicatorLineSet<SUPERConfiguration, SUPERAlgorithm>;

// The SUPER trend line over the candles, rising stretches in the up colour and falling ones in the
// down colour, each with a light fill between the line and the closes.
class SUPERChart : public IndicatorLineSet<SUPERConfiguration, SUPERAlgorithm> {
public:
    SUPERChart(int period, double multiplier);

    ShapeLayer& upLayer() const { return layer(0, 0); }
    ShapeLayer& downLayer() const { return layer(0, 1); }
    ShapeLayer& upFillLayer() const { return layer(0, 2); }
    ShapeLayer& downFillLayer() const { return layer(0, 3); }

protected:
    std::optional<QString> title() const override;
};
