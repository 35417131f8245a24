#pragma once

#include "chart/indicators/BollingerBandsAlgorithm.h"
#include "chart/indicators/ChartLineSwitches.h"
#include "chart/render/LineSetChart.h"

#include <QColor>

struct BOLLConfiguration {
    using Value = ReadonlyOffsetArray<BOLLIndicator>;
    int period = 20;
    double standardDeviationMultiplier = 2;
    QColor lowerColor;
    QColor middleColor;
    QColor upperColor;

    std::size_t hash() const;
    friend bool operator==(const BOLLConfiguration&, const BOLLConfiguration&) = default;
};

// The line set's bodies compile once, in BOLLChart.cpp.
extern template class IndicatorLineSet<BOLLConfiguration, BollingerBandsAlgorithm>;

// Bollinger bands over the candles. The lines switched on are drawn, captioned and counted in the
// pane's range; with every line off the bands have no say in the range and no caption.
class BOLLChart : public IndicatorLineSet<BOLLConfiguration, BollingerBandsAlgorithm> {
public:
    explicit BOLLChart(BOLLConfiguration configuration, ChartLineSwitches::Boll shown = {});

    void setShownLines(ChartLineSwitches::Boll shown);
    ChartLineSwitches::Boll shownLines() const { return m_shown; }

    ShapeLayer& middleLayer() const { return layer(0); }
    ShapeLayer& lowerLayer() const { return layer(1); }
    ShapeLayer& upperLayer() const { return layer(2); }

protected:
    std::optional<QString> title() const override;
    bool needsAShownLine() const override { return true; }
    std::optional<ExtremePoint> elementRange(const void* element) const override;

private:
    ChartLineSwitches::Boll m_shown;
};
