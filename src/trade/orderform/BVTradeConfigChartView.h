#pragma once

#include "chart/model/ChartOption.h"
#include "chart/model/KLineModelV2.h"
#include "kit/View.h"
#include "rx/PublishSubject.h"
#include "trade/kline/BVPeriodSegmentedView.h"

class BVChartLoadingView;
class BVChartNoDataView;
class ChartView;
struct BVMarketSocketModel;

// The period bar under the order form's chart.
class BVTradeConfigButtonView : public BVPeriodSegmentedView {
    Q_OBJECT
public:
    explicit BVTradeConfigButtonView(QWidget* parent = nullptr);
};

// The order form's small chart: the instrument's bars as candles or a time-share line (by the
// stored period), the period bar below, the newest bar following the live quotes of the order's
// side, older bars asked for at the left end, and loading and no-data covers. It fetches nothing:
// the page pushes bars, quotes and states in and reads `loadMoreData`.
class BVTradeConfigChartView : public kit::View {
    Q_OBJECT
public:
    explicit BVTradeConfigChartView(QWidget* parent = nullptr);
    ~BVTradeConfigChartView() override;

    // The start (Unix seconds) of the oldest bar, when older bars are wanted.
    rx::PublishSubject<qint64> loadMoreData;

    // A whole new bar list: the price pane follows the stored period's drawing, newest bar in view.
    void lineModel(const QuoteList& bars);
    // Older bars, put before the shown ones without moving them.
    void prependModel(const QuoteList& bars);
    // A live quote: the stored period's candle of the quote updates the newest bar or opens one.
    void socketModel(const BVMarketSocketModel& quote);
    // The order's side, 1 buy (buy prices) or 2 sell (sale prices).
    void orderType(int side);
    void showNoData(bool noData);
    void showLoading(bool loading);

    ChartView* chartView() const { return m_chartView; }
    BVTradeConfigButtonView* buttonView() const { return m_buttonView; }
    BVChartNoDataView* noDataView() const { return m_noDataView; }
    BVChartLoadingView* loadingView() const { return m_loadingView; }
    bool isTimeShare() const { return m_isTimeShare; }
    bool isBuyPrice() const { return m_isBuyPrice; }
    const ChartOption& chartOptions() const { return m_chartOptions; }

    void layoutSubviews() override;

private:
    void reloadDescriptor();
    ChartView* m_chartView = nullptr;
    double m_laidOutChartWidth = 0;
    BVTradeConfigButtonView* m_buttonView = nullptr;
    BVChartNoDataView* m_noDataView = nullptr;
    BVChartLoadingView* m_loadingView = nullptr;
    bool m_isTimeShare = false;
    bool m_isBuyPrice = false;
    ChartOption m_chartOptions;
};
