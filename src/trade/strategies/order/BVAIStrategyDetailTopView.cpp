/*
 * Draws the card at the top of a strategy's detail: a head with the name and period, and under it
 * the pattern chart with one price line. The base class runs the update and asks two virtual
 * methods for the time and the line's price. The ended card overrides those two to pick the
 * outcome's fields from the same model, and adds its outcome rows under the chart.
 */
#include "trade/strategies/order/BVAIStrategyDetailTopView.h"

#include "base/display/ScreenMetrics.h"
#include "base/screen/OwningViewController.h"
#include "chart/view/ChartView.h"
#include "foundation/routing/BVURLNavigator.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/controller/NavigationController.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/scroll/ScrollView.h"
#include "kit/theme/Theme.h"
#include "sys/Localization.h"
#include "trade/panels/BVPanelParts.h"
#include "trade/strategies/ai/BVAIStrategyChart.h"
#include "trade/strategies/ai/BVAIStrategyDisplay.h"
#include "trade/strategies/ai/BVAIStrategyListPresenter.h"
#include "trade/strategies/ai/BVAIStrategyModel.h"
#include "trade/strategies/BVStrategyViews.h"
#include "foundation/palette/SurfaceColors.h"

#include <QDebug>
#include <QPainter>

namespace {

// Design lengths of a strategy's detail card, scaled to the screen width where used.
struct StrategyDetailTopStyle {
    // Together with the two gaps of 6 and the chart's 260 this makes 308 before scaling, without
    // the period pill's own height.
    double nameHeight = 36;          // the name's line at the top
    double pillGap = 6;              // between the rule under the name and the period pill
    double chartTop = 6;             // under the period pill
    double chartHeight = 260;
    double outcomeTop = 16;          // the outcome rows under the chart, once the strategy is over
};
constexpr StrategyDetailTopStyle kStrategyDetailTop{};

// Unscaled: the card's corners.
constexpr double kStrategyDetailTopRadius = 12;

} // namespace

BVAIStrategyDetailTopView::BVAIStrategyDetailTopView(QWidget* parent) : kit::View(parent) {
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundElevated());
    setClipsToBounds(true);
    setCornerRadius(kStrategyDetailTopRadius);
    // Made before the chart, whose top is tied to the head's period pill.
    m_head = std::make_unique<BVAIStrategyCardHead>(this, BVAIStrategyCardHead::Placement{0, kStrategyDetailTop.nameHeight, 0, kStrategyDetailTop.pillGap});
    m_chartView = BVAIStrategyChart::makeChartView();
    addSubview(m_chartView);
    m_chartView->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().trailing().equalToSuperview();
        make.top().equalTo(m_head->periodBgView->anchors().bottom()).offset(scaledToWidth(kStrategyDetailTop.chartTop));
        make.height().equalTo(scaledToWidth(kStrategyDetailTop.chartHeight));
    });
}

// Defined here because destroying the unique_ptr needs the full type, which the header just
// declares.
BVAIStrategyDetailTopView::~BVAIStrategyDetailTopView() = default;

QString BVAIStrategyDetailTopView::timeOf(const BVAIStrategyModel& model) const { return BVAIStrategyDisplay::timeText(model.createTime); }
double BVAIStrategyDetailTopView::linePriceOf(const BVAIStrategyModel& model) const { return BVAIStrategyChart::plainPrice(model.entryPrice); }

void BVAIStrategyDetailTopView::configure(const BVAIStrategyModel& model) {
    m_times = model.times;
    // A virtual call, so an ended card gets its exit price here. The value is kept and then passed
    // to the chart, so strategyPrice() and the drawn line agree.
    m_price = linePriceOf(model);
    BVAIStrategyChart::show(*m_chartView, model, m_price);
    m_head->configure(model, timeOf(model));
}

BVAIStrategyOverDetailTopView::BVAIStrategyOverDetailTopView(QWidget* parent) : BVAIStrategyDetailTopView(parent) {
    // The base constructor has already made the chart by now, so chartView() can serve as the
    // anchor for the rows.
    m_rows = std::make_unique<BVAIStrategyOutcomeRows>(this, chartView(), kStrategyDetailTop.outcomeTop);
}

BVAIStrategyOverDetailTopView::~BVAIStrategyOverDetailTopView() = default;

QString BVAIStrategyOverDetailTopView::timeOf(const BVAIStrategyModel& model) const { return BVAIStrategyDisplay::timeText(model.hitTime); }
double BVAIStrategyOverDetailTopView::linePriceOf(const BVAIStrategyModel& model) const { return BVAIStrategyChart::plainPrice(model.hitPrice); }

// The base updates head and chart and reaches this class's timeOf() and linePriceOf() on the way,
// which leaves just the rows to fill.
void BVAIStrategyOverDetailTopView::configure(const BVAIStrategyModel& model) {
    BVAIStrategyDetailTopView::configure(model);
    m_rows->configure(model);
}

#include "moc_BVAIStrategyDetailTopView.cpp"
