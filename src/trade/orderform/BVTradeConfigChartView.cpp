/*
 * Lays out the order form's small chart with its period bar and covers, and passes bars and quotes
 * on to the chart view. A whole list comes in through lineModel, which rebuilds the panes before
 * replacing the data; older bars are put in front, and live quotes are merged into the newest bar.
 * When the oldest bar comes into view, its start time goes out through loadMoreData and the owner
 * answers with prependModel. The drawing depends on the stored period and on the chart engine's
 * price digits, so both have to be current before lineModel is called.
 */
#include "trade/orderform/BVTradeConfigChartView.h"

#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "chart/host/BVCandleFeed.h"
#include "chart/host/BVChartLoadingView.h"
#include "chart/host/BVChartNewestInView.h"
#include "chart/host/BVChartNoDataView.h"
#include "chart/host/BVChartSetup.h"
#include "chart/host/BVKLinePeriods.h"
#include "chart/model/BVChartConfiguration.h"
#include "chart/model/InstrumentReference.h"
#include "chart/model/NumberFormatter.h"
#include "chart/render/ChartGroup.h"
#include "chart/host/ChartSetup.h"
#include "chart/view/ChartDescriptor.h"
#include "chart/view/ChartView.h"
#include "foundation/settings/BVTradeColorManager.h"
#include "kit/layout/ConstraintMaker.h"
#include "socket/BVMarketSocketModel.h"
#include "trade/palette/TradePalette.h"
#include "base/orderform/OrderFormStyle.h"
#include "foundation/palette/SurfaceColors.h"

#include <QPointer>

namespace {

// Design lengths of the order form's chart, scaled to the screen width where used.
struct OrderChartStyle {
    // The sum of the two panes below, 260 + 18 = 278; change the three together.
    double chartHeight = 278;
    double mainPaneHeight = 260;    // the price pane; the time axis below it
    double timeAxisHeight = 18;
    double captionFont = 8;
    double periodsHeight = 24;
    double periodsDividerGap = 6;   // the divider's bottom below the periods'
};
constexpr OrderChartStyle kOrderChart{};

// Unscaled: the periods' gap below the chart, the room kept after the captions, the grid's row
// height and the price pane's top and bottom padding.
constexpr double kOrderChartPeriodsTop = 6;
constexpr double kOrderChartCaptionTrailing = 60;
// The row height goes into gridInterval, next to a column width of a fifth of the screen.
constexpr double kOrderChartGridRowHeight = 60;
// Applies to the price pane only; the time axis group is given zero padding.
constexpr ChartGroup::Padding kOrderChartPricePadding{10, 20};

// Sets only the colour. The caller adds the line to a parent and constrains its height to
// hairlineWidth().
kit::View* orderChartHairline(const kit::ColorPicker& colour) {
    auto* line = new kit::View;
    kit::themeBackgroundColor(line, colour);
    return line;
}

} // namespace

BVTradeConfigButtonView::BVTradeConfigButtonView(QWidget* parent) : BVPeriodSegmentedView(GlobalPicker::themeBackgroundElevatedAlt(), parent) {}

BVTradeConfigChartView::BVTradeConfigChartView(QWidget* parent) : kit::View(parent) {
    m_isTimeShare = BVKLinePeriods::isTimeShare();
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundElevatedAlt());
    setClipsToBounds(true);

    m_chartView = new ChartView;
    kit::View* kLineLineView = orderChartHairline(GlobalPicker::themeHairline());
    kit::View* topLineView = orderChartHairline(GlobalPicker::themeOrderChartTopLine());
    m_buttonView = new BVTradeConfigButtonView;
    kit::View* dividLineView = orderChartHairline(GlobalPicker::themeHairline());
    m_noDataView = new BVChartNoDataView;
    m_loadingView = new BVChartLoadingView;
    // The covers come last so that they lie above the chart and the period bar, with loading above
    // no data.
    for (kit::View* v : std::initializer_list<kit::View*>{m_chartView, kLineLineView, topLineView, m_buttonView, dividLineView, m_noDataView,
                                                          m_loadingView})
        addSubview(v);
    // The covers need a background of their own to hide what lies beneath them.
    for (kit::View* v : std::initializer_list<kit::View*>{m_chartView, m_noDataView, m_loadingView})
        kit::themeBackgroundColor(v, GlobalPicker::themeBackgroundElevatedAlt());
    m_chartView->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().trailing().top().equalToSuperview();
        make.height().equalTo(scaledToWidth(kOrderChart.chartHeight));
    });
    kLineLineView->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().trailing().equalToSuperview();
        make.bottom().equalTo(m_chartView->anchors().bottom());
        make.height().equalTo(hairlineWidth());
    });
    topLineView->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().trailing().top().equalToSuperview();
        make.height().equalTo(hairlineWidth());
    });
    m_buttonView->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().trailing().equalToSuperview();
        make.top().equalTo(m_chartView->anchors().bottom()).offset(kOrderChartPeriodsTop);
        make.height().equalTo(scaledToWidth(kOrderChart.periodsHeight));
    });
    dividLineView->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().trailing().equalToSuperview();
        // The offset is positive, so the divider sits below the period bar, and the loading cover
        // reaches down to it.
        make.bottom().equalTo(m_buttonView->anchors().bottom()).offset(scaledToWidth(kOrderChart.periodsDividerGap));
        make.height().equalTo(hairlineWidth());
    });
    // No data covers the chart only, so the periods stay usable; loading covers both.
    m_noDataView->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().trailing().top().equalToSuperview();
        make.bottom().equalTo(m_buttonView->anchors().top());
    });
    m_loadingView->makeConstraints([dividLineView](kit::ConstraintMaker& make) {
        make.leading().trailing().top().equalToSuperview();
        make.bottom().equalTo(dividLineView->anchors().bottom());
    });

    // Read once per view; later calls of reloadDescriptor reuse these options.
    m_chartOptions = BVChartSetup::shownMainChartOptions();
    // Changes are made on a copy and take effect through setConfiguration. The up and down colours
    // are likewise read only here.
    BVChartConfiguration configuration = m_chartView->configuration();
    configuration.captionPadding = QMarginsF(0, 0, kOrderChartCaptionTrailing, 0);
    configuration.style.upColor = BVTradeColorManager::shared().selfUpColor();
    configuration.style.downColor = BVTradeColorManager::shared().selfDownColor();
    // On a screen 375 wide the columns are 75 wide.
    configuration.gridInterval = {screenWidth() / 5, kOrderChartGridRowHeight};
    configuration.captionFont = appFont(scaledToWidth(kOrderChart.captionFont));
    m_chartView->setConfiguration(configuration);
    // The right inset equals one grid column, which leaves that much room after the newest bar.
    m_chartView->setContentInset(QMarginsF(0, 0, screenWidth() / 5, 0));
    // Needs m_isTimeShare and m_chartOptions, both set above.
    reloadDescriptor();
    QPointer<BVTradeConfigChartView> weak(this);
    m_chartView->onWillDisplayRange = [weak](BarRange range) {
        // The empty check has to come before front() below. Ranges that do not touch the oldest
        // bar are ignored.
        if (!weak || weak->m_chartView->data().empty() || !weak->m_chartView->isAtLeadingEdge(range)) return;
        // Can fire repeatedly while the left edge stays in view; BVTradeConfigCandles drops
        // requests made while a page is loading.
        weak->loadMoreData.onNext(weak->m_chartView->data().front().start);
    };
}

// The chart is a child view and outlives this body, so the callback is cleared before the rest of
// the view is torn down.
BVTradeConfigChartView::~BVTradeConfigChartView() { m_chartView->onWillDisplayRange = nullptr; }

// The price pane in the instrument's decimals with the time axis below; built anew for each bar
// list, so it follows the stored period's drawing, the theme and the indicator parameters.
void BVTradeConfigChartView::reloadDescriptor() {
    BVChartSetup::State state;
    state.chartOptions = m_chartOptions;
    state.isTimeShare = m_isTimeShare;
    state.mainHeight = scaledToWidth(kOrderChart.mainPaneHeight);
    // Read from the chart engine at each rebuild, and used for both the renderers and the pane's
    // number formatter. With 2 digits the pane formats its numbers with two decimals.
    state.pricePrecision = priceDigits();
    state.latestPriceFill = GlobalPicker::themeBackgroundElevatedAlt();
    state.plainSelectedPrice = true;
    std::vector<ChartGroup> groups;
    // The price pane goes in first and the time axis second, matching their order from top to
    // bottom.
    groups.push_back(ChartGroup{scaledToWidth(kOrderChart.mainPaneHeight), kOrderChartPricePadding, BVChartSetup::makeMainChartRenderers(state),
                                NumberFormatter::fixedFractionDigits(state.pricePrecision)});
    groups.push_back(ChartGroup{scaledToWidth(kOrderChart.timeAxisHeight), {0, 0}, makeTimeAxisChartGroup(), std::make_shared<NumberFormatter>()});
    m_chartView->setDescriptor(ChartDescriptor(0, std::move(groups)));
}

void BVTradeConfigChartView::lineModel(const QuoteList& bars) {
    // The period may have changed since the last list, so the flag is refreshed before the
    // descriptor that uses it is built.
    m_isTimeShare = BVKLinePeriods::isTimeShare();
    reloadDescriptor();
    m_chartView->replaceData(bars);
}

// Bars shown before the chart had its width are scrolled to the newest once it has one.
void BVTradeConfigChartView::layoutSubviews() { keepNewestBarInView(*m_chartView, m_laidOutChartWidth); }

// Afterwards front() is the oldest of the added bars, so the next loadMoreData asks from further
// back.
void BVTradeConfigChartView::prependModel(const QuoteList& bars) { m_chartView->prependData(bars); }

// A candle that starts before the newest bar (a late quote) is dropped rather than overwriting it.
void BVTradeConfigChartView::socketModel(const BVMarketSocketModel& quote) {
    // A quote needs a bar to merge with, and back() needs a non-empty list. Quotes that arrive
    // before the first list are ignored.
    if (m_chartView->data().empty()) return;
    const auto merged = BVCandleFeed::mergeLiveQuote(m_chartView->data().back(), quote, BVKLinePeriods::storedPeriod(), m_isBuyPrice);
    if (!merged) return;
    // A quote that opens a new period adds a bar; one within the newest bar's period replaces that
    // bar.
    if (merged->appended) m_chartView->append(merged->bar);
    else m_chartView->replaceLast(merged->bar);
}

// Affects later quotes only; the shown bars stay until lineModel brings the new side's list. Until
// the first call the sale price is used.
void BVTradeConfigChartView::orderType(int side) { m_isBuyPrice = side == 1; }

// Independent of the loading cover: neither call changes the other's state, and with both on the
// loading cover is on top.
void BVTradeConfigChartView::showNoData(bool noData) { m_noDataView->setHidden(!noData); }

void BVTradeConfigChartView::showLoading(bool loading) { m_loadingView->setHidden(!loading); }

#include "moc_BVTradeConfigChartView.cpp"
