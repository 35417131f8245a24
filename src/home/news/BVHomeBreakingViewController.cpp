#include "home/news/BVHomeBreakingViewController.h"

#include "base/model/BVHasDisposeBag.h"
#include "base/progress/BVLoading.h"
#include "base/navbar/BaseNavigationBar.h"
#include "base/display/ScreenMetrics.h"
#include "home/news/BVHomeBreakingViewModel.h"
#include "kit/text/Label.h"
#include "home/news/BVHomeBreakingCell.h"
#include "home/news/BVHomeBreakingDetailViewController.h"
#include "home/news/BVHomeBreakingHeaderView.h"
#include "home/news/BVHomeBreakingParts.h"
#include "kit/control/Button.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/controller/NavigationController.h"
#include "kit/theme/Theme.h"
#include "rx/Rx.h"
#include "sys/Localization.h"
#include "foundation/palette/SurfaceColors.h"

#include <QPointer>

namespace {

// Design lengths of the flash list, scaled where used.
struct FlashListStyle {
    double side = 14;            // the list from the screen's sides
    double headerHeight = 52;
    double rowExtra = 40;        // a row's height beyond its text's
    double cardBottom = 16;      // under the card
    double tabBarClearance = 36; // the list's bottom inset above the tab bar
};
constexpr FlashListStyle kFlashList{};

} // namespace

BVHomeBreakingViewController::BVHomeBreakingViewController(QObject* parent) : BVBaseTableViewController<BVHomeBreakingViewModel>(parent) {}

BVHomeBreakingViewController::~BVHomeBreakingViewController() = default;

void BVHomeBreakingViewController::setupUI() {
    kit::TableView* table = tableView();
    table->registerCell<BVHomeBreakingCell>(QStringLiteral("cell"));
    table->setSeparatorsVisible(false);
    table->setDataSource(this);
    table->setTableDelegate(this);
    // The list keeps the tab bar's room in its own bottom inset. The safe area adds nothing: on the
    // home page it follows where the page has scrolled the list, so that its failure view took a
    // room cut short by the part of the list still below the screen.
    table->setContentInsetAdjustmentBehavior(kit::ContentInsetAdjustment::Never);
    // The header with the switch stays at the top while the rows scroll under it.
    m_header = new BVHomeBreakingHeaderView;
    m_header->setHidden(true);
    table->addSubview(m_header);
    view()->addSubview(table);
}

void BVHomeBreakingViewController::viewDidLoad() {
    BVBaseTableViewController<BVHomeBreakingViewModel>::viewDidLoad();
    // The list lives inside the home page, under its titles: it has no bar (and no back button) of its own.
    xNavBar()->setHidden(true);
    kit::themeBackgroundColor(view(), GlobalPicker::themeBackgroundPage());
    BVHomeBreakingViewModel& vm = viewModel();
    rx::DisposeBag& bag = objectDisposeBag(this);
    QPointer<BVHomeBreakingViewController> weak(this);
    bag.insert(m_header->importantRelay.asObservable().subscribe([weak](bool on) {
        if (weak) weak->m_importantRelay.accept(on);
    }));
    bag.insert(vm.transform({m_getData.asObservable(), m_importantRelay.asObservable()}).list.subscribe([weak](const QList<BVHomeBreakingModel>& list) {
        if (!weak) return;
        weak->m_list = list;
        weak->tableView()->reloadData();
    }));
    QPointer<kit::View> host(view());
    bag.insert(vm.hudLoading.asDriver().drive([host](bool loading) {
        if (host) BVLoading::loadingBinder(host, loading);
    }));
    // A retry from the list's failure state loads the first page again.
    const rx::PublishSubject<rx::Unit> retry = vm.reloadTrigger;
    bag.insert(reloadTrigger.asObservable().subscribe([retry](const rx::Unit&) { retry.onNext(rx::Unit{}); }));
    m_getData.accept(rx::Unit());
}

void BVHomeBreakingViewController::viewDidLayoutSubviews() {
    BVBaseTableViewController<BVHomeBreakingViewModel>::viewDidLayoutSubviews();
    const double top = xNavBar()->isHidden() ? 0 : navigationBarTotalHeight();
    const double side = scaledToWidth(kFlashList.side);
    tableView()->setFrame(QRectF(side, top, view()->bounds().width() - 2 * side, view()->bounds().height() - top));
    // Room under the card, then clear of the tab bar.
    kit::Insets inset = tableView()->contentInset();
    const double bottom = scaledToWidth(kFlashList.cardBottom) + tabBarTotalHeight() + scaledToWidth(kFlashList.tabBarClearance);
    if (inset.bottom != bottom) {
        inset.bottom = bottom;
        tableView()->setContentInset(inset);
    }
}

int BVHomeBreakingViewController::numberOfRows(kit::TableView*, int) { return int(m_list.size()); }

kit::TableViewCell* BVHomeBreakingViewController::cellForRow(kit::TableView* table, kit::IndexPath path) {
    auto* cell = static_cast<BVHomeBreakingCell*>(table->dequeueReusableCell(QStringLiteral("cell"), path));
    if (path.row >= 0 && path.row < m_list.size()) cell->configure(m_list.at(path.row));
    // The last row closes the card the header opens.
    const bool last = path.row == m_list.size() - 1;
    cell->contentView()->setCornerRadius(last ? BVHomeBreakingParts::kFlashCardCorner : 0);
    cell->contentView()->setMaskedCorners(last ? unsigned(kit::BottomCorners) : unsigned(kit::AllCorners));
    cell->contentView()->setClipsToBounds(last);
    return cell;
}

std::optional<double> BVHomeBreakingViewController::heightForHeader(kit::TableView*, int) { return scaledToWidth(kFlashList.headerHeight); }

kit::View* BVHomeBreakingViewController::viewForHeader(kit::TableView*, int) { return m_header; }

std::optional<double> BVHomeBreakingViewController::heightForRow(kit::TableView*, kit::IndexPath path) {
    const double text = path.row >= 0 && path.row < m_list.size() ? m_list.at(path.row).cellHeight : 0;
    return scaledToWidth(kFlashList.rowExtra) + text;
}

void BVHomeBreakingViewController::didSelectRow(kit::TableView*, kit::IndexPath path) { openDetail(path.row); }

void BVHomeBreakingViewController::openDetail(int row) {
    if (row < 0 || row >= m_list.size() || !navigationController()) return;
    auto* detail = new BVHomeBreakingDetailViewController;
    detail->model = m_list.at(row);
    navigationController()->pushViewController(detail, true);
}

std::optional<kit::ContextMenuConfiguration> BVHomeBreakingViewController::contextMenu(kit::TableView*, kit::IndexPath path) {
    if (path.row < 0 || path.row >= m_list.size()) return std::nullopt;
    kit::ContextMenuConfiguration menu;
    menu.identifier = QVariant::fromValue(path);
    const BVHomeBreakingModel item = m_list.at(path.row);
    menu.previewController = [item] {
        auto* detail = new BVHomeBreakingDetailViewController;
        detail->model = item;
        return detail;
    };
    // The row the identifier names when the preview is committed (a reload may have changed it).
    QPointer<BVHomeBreakingViewController> weak(this);
    menu.commit = [weak, path] {
        if (weak) weak->openDetail(path.row);
    };
    return menu;
}

#include "moc_BVHomeBreakingViewController.cpp"
