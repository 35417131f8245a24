#include "trade/watchlist/BVTradeAddRows.h"

#include "base/progress/BVLoading.h"
#include "base/progress/BVProgressHUD.h"
#include "base/display/ScreenMetrics.h"
#include "kit/list/TableView.h"
#include "kit/theme/Theme.h"
#include "rx/Rx.h"
#include "trade/market/BVInstrumentPagesViewModel.h"
#include "foundation/palette/SurfaceColors.h"

#include <QPointer>

namespace {
// A result row's design height, scaled to the screen width where used.
constexpr double kAddRowHeight = 62;
} // namespace

BVTradeAddRows::BVTradeAddRows(kit::TableView* table, std::function<BVTradeAddTableViewCell*()> makeCell) : m_table(table) {
    if (makeCell) table->registerCell(QStringLiteral("Cell"), [makeCell] { return makeCell(); });
    else table->registerCell<BVTradeAddTableViewCell>(QStringLiteral("Cell"));
    table->setSeparatorsVisible(false);
    table->setKeyboardDismissMode(kit::KeyboardDismissMode::OnDrag);
    kit::themeBackgroundColor(table, GlobalPicker::themeBackgroundBase());
    auto* footer = new kit::View;
    footer->setFrame({0, 0, screenWidth(), bottomSafeAreaInset()});
    table->setTableFooterView(footer);
    kit::Insets inset = table->contentInset();
    inset.bottom = 0;
    table->setContentInset(inset);
    table->setDataSource(this);
    table->setTableDelegate(this);
}

BVTradeAddRows::~BVTradeAddRows() {
    if (!m_table) return;
    m_table->setDataSource(nullptr);
    m_table->setTableDelegate(nullptr);
}

void BVTradeAddRows::setRows(const QList<BVProductModel>& rows) {
    m_rows = rows;
    if (m_table) m_table->reloadData();
}

int BVTradeAddRows::numberOfRows(kit::TableView*, int) { return int(m_rows.size()); }

kit::TableViewCell* BVTradeAddRows::cellForRow(kit::TableView* table, kit::IndexPath path) {
    auto* cell = static_cast<BVTradeAddTableViewCell*>(table->dequeueReusableCell(QStringLiteral("Cell"), path));
    cell->delegate = this;
    cell->tag = path.row;
    if (path.row < m_rows.size()) cell->configure(m_rows.at(path.row));
    return cell;
}

std::optional<double> BVTradeAddRows::heightForRow(kit::TableView*, kit::IndexPath) { return scaledToWidth(kAddRowHeight); }

void BVTradeAddRows::didSelectRow(kit::TableView* table, kit::IndexPath path) {
    table->deselectRow(path, false);
    if (path.row < 0 || path.row >= m_rows.size() || !onSelect) return;
    onSelect(m_rows.at(path.row));
}

void BVTradeAddRows::scrollViewDidScroll(kit::ScrollView* view) {
    if (onScroll) onScroll(view);
}

void BVTradeAddRows::tradeAddCellDidTapCollect(int index, bool isSelected) { buttonTapped.accept({index, isSelected}); }

void bindAddListLoading(const BVInstrumentPagesViewModel& viewModel, kit::View* view, rx::DisposeBag& bag) {
    QPointer<kit::View> weak(view);
    bag.insert(viewModel.hudLoading.asDriver().drive([weak](bool loading) {
        if (weak) BVLoading::loadingBinder(weak, loading);
    }));
    bag.insert(BVProgressHUD::loadingBinder(viewModel.addLoading.asDriver().asObservable()));
}
