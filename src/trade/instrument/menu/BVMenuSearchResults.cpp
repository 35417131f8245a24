#include "trade/instrument/menu/BVMenuSearchResults.h"

#include "base/progress/BVLoading.h"
#include "base/progress/BVProgressHUD.h"
#include "base/display/ScreenMetrics.h"
#include "kit/controller/ViewController.h"
#include "kit/image/Image.h"
#include "kit/list/TableView.h"
#include "kit/theme/Theme.h"
#include "rx/Rx.h"
#include "sys/Localization.h"
#include "sys/NotificationCenter.h"
#include "trade/instrument/menu/BVTradeDetailMenuViewModel.h"
#include "trade/instrument/menu/BVTradeMenuHeaderView.h"
#include "trade/instrument/menu/BVTradeMenuTableViewCell.h"
#include "foundation/palette/SurfaceColors.h"
#include "trade/keys/BVTradeNotificationNames.h"

#include <QPointer>

namespace {

// Design lengths of the menu's search results, scaled to the screen width where used.
struct MenuSearchStyle {
    double rowHeight = 62;
    double emptyRaise = 120;         // the empty state above the list's centre
};
constexpr MenuSearchStyle kMenuSearch{};

const QString kSearchCellId = QStringLiteral("SearchCell");

} // namespace

BVMenuSearchResults::BVMenuSearchResults(std::function<QString()> currentProductCode, std::function<void(const BVProductModel&)> choose)
    : m_currentProductCode(std::move(currentProductCode)), m_choose(std::move(choose)) {}

BVMenuSearchResults::~BVMenuSearchResults() = default;

kit::TableView* BVMenuSearchResults::makeTable() {
    auto* table = new kit::TableView;
    table->registerCell<BVTradeMenuTableViewCell>(kSearchCellId);
    table->setRowHeight(scaledToWidth(kMenuSearch.rowHeight));
    table->setSeparatorsVisible(false);
    table->setDataSource(this);
    table->setTableDelegate(this);
    table->setHidden(true);
    kit::themeBackgroundColor(table, GlobalPicker::themeBackgroundBase());
    kit::EmptyState::of(table)->setSource(this);
    return table;
}

void BVMenuSearchResults::detach(kit::TableView* table) {
    if (!table) return;
    table->setDataSource(nullptr);
    table->setTableDelegate(nullptr);
    kit::EmptyState::of(table)->setSource(nullptr);
}

void BVMenuSearchResults::bind(kit::ViewController* menu, BVTradeMenuHeaderView* box, kit::TableView* table,
                               BVTradeDetailMenuViewModel& viewModel, rx::DisposeBag& bag) {
    QPointer<kit::TableView> weakTable(table);
    bag.insert(box->searchText.asObservable().subscribe([weakTable](const QString& text) {
        if (weakTable) weakTable->setHidden(text.isEmpty());
        sys::NotificationCenter::defaultCenter().post(BVNotificationName::historySearchUpdate);
    }));
    const auto out = viewModel.transform(
        {box->searchText.asObservable().distinctUntilChanged().asDriver(QString()), viewModel.reloadTrigger.asObservable()});
    bag.insert(out.list.drive([this, weakTable](const QList<BVProductModel>& rows) {
        m_results = rows;
        if (!weakTable) return;
        weakTable->reloadData();
        kit::EmptyState::of(weakTable)->reload();
    }));
    // The menu's view may be gone before the menu (it lives in its popup's view tree).
    QPointer<kit::ViewController> weakMenu(menu);
    bag.insert(viewModel.hudLoading.asDriver().drive([weakMenu](bool loading) {
        if (kit::View* shown = weakMenu ? weakMenu->viewIfLoaded() : nullptr) BVLoading::loadingBinder(shown, loading);
    }));
    bag.insert(BVProgressHUD::loadingBinder(viewModel.addLoading.asDriver().asObservable()));
}

void BVMenuSearchResults::choose(int row) const {
    if (row >= 0 && row < m_results.size() && m_choose) m_choose(m_results[row]);
}

int BVMenuSearchResults::numberOfRows(kit::TableView*, int) { return int(m_results.size()); }

kit::TableViewCell* BVMenuSearchResults::cellForRow(kit::TableView* table, kit::IndexPath path) {
    auto* cell = static_cast<BVTradeMenuTableViewCell*>(table->dequeueReusableCell(kSearchCellId, path));
    if (path.row < m_results.size()) {
        cell->configure(m_results[path.row]);
        cell->setCheck(m_results[path.row].productCode == m_currentProductCode());
    }
    return cell;
}

void BVMenuSearchResults::didSelectRow(kit::TableView*, kit::IndexPath path) { choose(path.row); }

kit::AttributedText BVMenuSearchResults::emptyTitle(kit::ScrollView*) {
    return kit::AttributedText(sys::localized(QStringLiteral("未搜索到相关结果")), {});
}

kit::Image BVMenuSearchResults::emptyImage(kit::ScrollView*) {
    return kit::Image::named(kit::Theme::index() == 0 ? QStringLiteral("tb_icon_search_empty") : QStringLiteral("tb_icon_search_empty_skin2"));
}

double BVMenuSearchResults::emptyVerticalOffset(kit::ScrollView*) { return -scaledToWidth(kMenuSearch.emptyRaise); }
