/*
 * Shows a fixed list of titled texts in a table that fills the space between the navigation bar
 * and a bottom bar. The rows are built once, when the controller is constructed, and the
 * controller serves them to the table as its data source. The bar and the table are created on
 * first use by their accessors, and viewDidLoad puts them on screen and connects the data.
 */
#include "trade/strategies/analyst/BVStrategyDetailViewController.h"

#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "chart/model/PixelCeil.h"
#include "trade/palette/TradePalette.h"
#include "foundation/formatting/TextHelpers.h"
#include "foundation/settings/BVTradeColorManager.h"
#include "kit/text/Label.h"
#include "kit/gesture/Gestures.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/list/TableView.h"
#include "kit/theme/Theme.h"
#include "network/BVBaseURLManager.h"
#include "sys/Localization.h"
#include "trade/strategies/analyst/BVStrategyDetailBottomView.h"
#include "trade/strategies/analyst/BVStrategyDetailFooterView.h"
#include "trade/strategies/analyst/BVStrategyDetailHeaderView.h"
#include "trade/strategies/analyst/BVStrategyDetailTableViewCell.h"
#include "trade/strategies/BVStrategyViews.h"

namespace {

// Design lengths of the strategy detail page, scaled to the screen width where used.
struct StrategyDetailPageStyle {
    double estimatedRowHeight = 40;
    double bottomBarHeight = 76;     // above the bottom safe area
};
constexpr StrategyDetailPageStyle kStrategyDetailPage{};

// Registration and dequeuing must use the same identifier, so both take it from here.
const QString kStrategyDetailCell = QStringLiteral("BVStrategyDetailTableViewCell");

} // namespace

// The localized texts are looked up here, and m_data is const, so the rows keep these strings for
// the controller's lifetime.
BVStrategyDetailViewController::BVStrategyDetailViewController(QObject* parent) : BaseViewController(parent), m_data(builtInRows()) {}

BVStrategyDetailViewController::~BVStrategyDetailViewController() = default;

QList<BVStrategyDetailModel> BVStrategyDetailViewController::builtInRows() {
    // The list's order is the order on screen. The last text holds seven lines split by line
    // feeds, which the cell shows because its text label has no line limit.
    return {
        {sys::localized(QStringLiteral("转折点")), QStringLiteral("77.50")},
        {sys::localized(QStringLiteral("交易策略")), sys::localized(QStringLiteral("在 77.50 之下，看跌，目标价位为 76.00 ，然后为 75.45。"))},
        {sys::localized(QStringLiteral("备选策略")), sys::localized(QStringLiteral("在 77.50 上，看涨，目标价位定在 78.10 ，然后为 78.60。"))},
        {sys::localized(QStringLiteral("技术点评")), sys::localized(QStringLiteral("RSI技术指标在50%中性区域之下。"))},
        {sys::localized(QStringLiteral("支撑位和阻力位")), sys::localized(QStringLiteral("78.60\n78.10\n77.50\n76.70 收盘价\n76.00\n75.45\n74.65"))},
    };
}

BVStrategyDetailBottomView* BVStrategyDetailViewController::bottomView() {
    if (!m_bottomView) m_bottomView = new BVStrategyDetailBottomView;
    return m_bottomView;
}

// Created on the first call, and the same table is returned afterwards. The data source is left to
// viewDidLoad, so a table asked for earlier has its header and footer but no rows.
kit::TableView* BVStrategyDetailViewController::showTableView() {
    if (m_showTableView) return m_showTableView;
    m_showTableView = new kit::TableView(kit::TableStyle::Plain);
    m_showTableView->setBackgroundColor(Qt::transparent);
    m_showTableView->setSeparatorsVisible(false);
    m_showTableView->registerCell<BVStrategyDetailTableViewCell>(kStrategyDetailCell);
    m_showTableView->setRowHeight(kit::TableView::automaticDimension);
    // Only a first guess for rows not yet measured; the real height comes from each cell's
    // constraints.
    m_showTableView->setEstimatedRowHeight(scaledToWidth(kStrategyDetailPage.estimatedRowHeight));
    m_showTableView->setTableHeaderView(new BVStrategyDetailHeaderView);
    m_showTableView->setTableFooterView(new BVStrategyDetailFooterView);
    return m_showTableView;
}

void BVStrategyDetailViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitle(sys::localized(QStringLiteral("策略详情")));
    // Both views must be in the page before the constraints below, as the table's bottom is tied
    // to the bar.
    view()->addSubview(bottomView());
    view()->addSubview(showTableView());
    bottomView()->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().trailing().bottom().equalToSuperview();
        // The design height is scaled, but the safe area is added as it is, since it is already a
        // real screen length.
        make.height().equalTo(scaledToWidth(kStrategyDetailPage.bottomBarHeight) + bottomSafeAreaInset());
    });
    showTableView()->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().trailing().equalToSuperview();
        make.top().equalToSuperview().offset(navigationBarTotalHeight());
        // Uses the field directly: bottomView() has already filled it above.
        make.bottom().equalTo(m_bottomView->anchors().top());
    });
    showTableView()->setDataSource(this);
}

// The section is ignored, so the count is that of the whole list, five with the built-in rows.
int BVStrategyDetailViewController::numberOfRows(kit::TableView*, int) { return int(m_data.size()); }

kit::TableViewCell* BVStrategyDetailViewController::cellForRow(kit::TableView* table, kit::IndexPath path) {
    // The cast is unchecked and holds because this identifier is registered for this very cell
    // class in showTableView().
    auto* cell = static_cast<BVStrategyDetailTableViewCell*>(table->dequeueReusableCell(kStrategyDetailCell, path));
    // value() gives an empty model for a row outside the list instead of failing. It returns a
    // copy, which the const reference keeps alive to the end of the method.
    const BVStrategyDetailModel& row = m_data.value(path.row);
    cell->titleLabel()->setText(row.title);
    cell->disLabel()->setText(row.subTitle);
    return cell;
}

#include "moc_BVStrategyDetailViewController.cpp"
