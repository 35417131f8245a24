#pragma once

#include "chart/indicators/ChartLineSwitches.h"
#include "chart/indicators/MACDAlgorithm.h"
#include "chart/render/LineSetChart.h"

#include <QColor>

struct MACDConfiguration {
    using Value = ReadonlyOffsetArray<MACDIndicator>;
    int shorterPeriod = 12;
    int longerPeriod = 26;
    int deaPeriod = 9;
    QColor diffColor;
    QColor deaColor;
    double minBarHeight = 1;

    std::size_t hash() const;
    friend bool operator==(const MACDConfiguration&, const MACDConfiguration&) = default;
};

// The line set's bodies compile once, in MACDChart.cpp.
extern template class IndicatorLineSet<MACDConfiguration, MACDAlgorithm>;

// The MACD pane: DIF and DEA lines, each shown while switched on, over an up/down histogram of
// twice their difference.
class MACDChart : public IndicatorLineSet<MACDConfiguration, MACDAlgorithm> {
public:
    explicit MACDChart(MACDConfiguration configuration, ChartLineSwitches::MACD shown = {});

    void setShownLines(ChartLineSwitches::MACD shown);

    ShapeLayer& upHistogramLayer() const { return layer(0, 0); }
    ShapeLayer& downHistogramLayer() const { return layer(0, 1); }
    ShapeLayer& diffLayer() const { return layer(1); }
    ShapeLayer& deaLayer() const { return layer(2); }

protected:
    std::optional<QString> title() const override;
    std::optional<ExtremePoint> elementRange(const void* element) const override;

private:
    ChartLineSwitches::MACD m_shown;
};
