#pragma once

#include "kit/View.h"

class ChartView;

// Keeps a chart that shows its newest bar doing so when its width changes: bars that arrive before
// the first layout, or a turn to landscape, would otherwise leave the view past the end or short of
// it. A chart the user scrolled back stays where it is. Called from the layout pass of the view
// that holds the chart, with the width it saw last time.
void keepNewestBarInView(ChartView& chart, double& laidOutWidth);

// A plain view holding a chart that keeps its newest bar in view as it is laid out.
class BVChartContainerView : public kit::View {
    Q_OBJECT
public:
    explicit BVChartContainerView(ChartView* chart, QWidget* parent = nullptr);

protected:
    void layoutSubviews() override;

private:
    ChartView* m_chart;
    double m_laidOutWidth = 0;
};
