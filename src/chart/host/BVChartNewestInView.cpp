#include "chart/host/BVChartNewestInView.h"

#include "chart/view/ChartScrollController.h"
#include "chart/view/ChartView.h"

void keepNewestBarInView(ChartView& chart, double& laidOutWidth) {
    const double width = chart.width();
    if (width == laidOutWidth) return;
    const double oldEnd = chart.contentSize().width() - laidOutWidth + chart.contentInset().right();
    const bool followed = laidOutWidth <= 0 || chart.contentOffset().x() >= oldEnd - 1;
    laidOutWidth = width;
    if (!followed || width <= 0) return;
    // A scroll to the end started at the old width would land past or short of the new one.
    chart.scrollController().stop();
    chart.setContentOffset(chart.endContentOffset());
}

BVChartContainerView::BVChartContainerView(ChartView* chart, QWidget* parent) : kit::View(parent), m_chart(chart) {
    addSubview(chart);
}

void BVChartContainerView::layoutSubviews() { keepNewestBarInView(*m_chart, m_laidOutWidth); }

#include "moc_BVChartNewestInView.cpp"
