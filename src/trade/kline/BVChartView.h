#pragma once

#include "chart/model/ChartOption.h"
#include "chart/model/KLineModelV2.h"
#include "kit/View.h"
#include "rx/Fwd.h"
#include "trade/kline/BVLandscapeScreenKLineVCDelegate.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <optional>

namespace kit {
class ScrollView;
} // namespace kit
class BVChartLoadingView;
class BVChartNoDataView;
class BVKLineIndicatorSwitchView;
class BVKLineIntroView;
class BVKLineSwitchView;
class ChartView;
struct BVChartStreams;
struct BVMarketSocketModel;
struct BVTradeDetailsPanelDataShowModel;

// What the instrument page tells the chart host about its instrument.
struct BVChartInstrument {
    QString futureId;
    int priceDigits = 2;
    QString name;
    QString quoteCode;
    bool hasVolume = true;
};

// The chart area of the instrument page: the toolbar (periods, full screen, settings), the K-line
// chart, the indicator strip, and the loading, empty and guide views. It loads the candles of the
// stored period and side, follows live quotes and loads older bars as the user scrolls back. The
// page feeds it through the binder functions and lays it out at chartAreaHeight() whenever
// charHeight() fires; the full-screen button (or the page, on a turn to landscape) opens the
// landscape chart over the same streams.
class BVChartView : public kit::View, public BVLandscapeScreenKLineVCDelegate {
    Q_OBJECT
public:
    explicit BVChartView(QWidget* parent = nullptr);
    ~BVChartView() override;

    // --- what the page feeds in (main thread) ---
    void bindInstrument(const BVChartInstrument& instrument);
    void bindPanelData(const BVTradeDetailsPanelDataShowModel& panel);
    void bindBuyPrice(const std::optional<QString>& text);
    void bindSalePrice(const std::optional<QString>& text);
    // A fresh bar list of that instrument id (the page's pull to refresh).
    void bindPeriodRefresh(const QString& futureId);
    // A live quote of the instrument.
    void updateQuote(const BVMarketSocketModel& quote);

    // --- what the page reads ---
    // Fires whenever the set of panes, and so the height, may have changed.
    rx::Observable<rx::Unit> charHeight() const;
    // The height the page gives the host: toolbar, strip, time axis, price pane and sub-charts.
    double chartAreaHeight() const;
    const std::shared_ptr<BVChartStreams>& streams() const { return m_streams; }

    void presentLandscapeChart();
    void scrollToLatest() override;
    void chartOptionsDidChange(ChartOption options) override { setChartOptions(options); }

    // --- state, for the landscape screen and tests ---
    ChartOption chartOptions() const { return m_chartOptions; }
    void setChartOptions(ChartOption options); // rebuilds the panes and fires charHeight
    bool isTimeShare() const { return m_isTimeShare; }
    double mainHeight() const { return m_mainHeight; }
    bool isBuyPrice() const { return m_isBuyPrice; }
    QString period() const { return m_period; }

    ChartView* chartView() const { return m_chartView; }
    BVKLineSwitchView* switchView() const { return m_switchView; }
    BVKLineIndicatorSwitchView* indicatorView() const { return m_indicatorView; }
    BVChartNoDataView* noDataView() const { return m_noDataView; }
    BVChartLoadingView* loadingView() const { return m_loadingView; }
    BVKLineIntroView* introView() const;

    // The strip flipped the shown flag of `name`.
    void toggleIndicator(const QString& name);
    // The chart's groups and renderers made again for the options, the period's kind, the price
    // pane's height, the price digits and the theme (and the stored indicator parameters).
    void reloadChartDescriptor();
    // How many times the chart's groups and renderers have been made.
    int descriptorsMade() const { return m_descriptorsMade; }

    // Live bars and whole lists as they reach the chart (what the view model and the quotes give).
    void applyBars(const QuoteList& bars);
    void prependBars(const QuoteList& bars);

protected:
    void layoutSubviews() override;

private:
    void setupUI();
    void bindViewModel();
    void applyTradeColors();
    void heightChanged(double value);
    void hudLoadingChanged(bool loading);
    void scrollChartToEnd();
    void reloadChartDescriptorIfChanged();

    // The view model, the page's triggers and the subscriptions that end with the host.
    struct Bindings;
    std::unique_ptr<Bindings> m_bindings;
    std::shared_ptr<BVChartStreams> m_streams;
    ChartOption m_chartOptions;
    bool m_isTimeShare = false;
    double m_mainHeight = 0;
    int m_pricePrecision = 2;
    // What the chart's descriptor was last made for.
    struct DescriptorKey {
        std::uint64_t options = 0;
        bool timeShare = false;
        double mainHeight = 0;
        int pricePrecision = 0;
        int theme = 0;
        qint64 chartType = 0;
        double screenWidth = 0;
        bool operator==(const DescriptorKey&) const = default;
    };
    DescriptorKey descriptorKey() const;
    std::optional<DescriptorKey> m_descriptorMadeFor;
    int m_descriptorsMade = 0;
    bool m_isBuyPrice = true;
    QString m_period;
    BVKLineSwitchView* m_switchView;
    BVKLineIndicatorSwitchView* m_indicatorView;
    ChartView* m_chartView;
    BVChartNoDataView* m_noDataView;
    BVChartLoadingView* m_loadingView;
    kit::ScrollView* m_preventPopView;
    double m_laidOutChartWidth = 0;
};
