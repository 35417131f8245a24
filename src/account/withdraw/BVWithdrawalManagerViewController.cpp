/*
 * Shows the withdrawal methods as a grouped table, one section per kind and one row per account.
 * viewDidLoad() sets up the table and then listens to the view model, whose outputs are stored in
 * m_tableList and m_selected, each followed by reload(). The table and empty-state callbacks read
 * only that stored state, so a change to it shows after a reload. From a row the user either
 * returns with the account or goes on to the e-mail code step, which a section's head also leads
 * to. The closures given to cells, heads and the popup hold the controller weakly, as they may be
 * called after it is gone.
 */
#include "account/withdraw/BVWithdrawalManagerViewController.h"

#include "account/withdraw/BVWithdrawManagerHeaderView.h"
#include "account/withdraw/BVWithdrawTableViewCell.h"
#include "account/withdraw/BVWithdrawalEmailCodeViewController.h"
#include "account/palette/AccountPalette.h"
#include "account/withdraw/BVWithdrawalManagerViewModel.h"
#include "base/screen/BVDetailViews.h"
#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/navbar/BaseNavigationBar.h"
#include "base/display/ScreenMetrics.h"
#include "base/popup/BVOperateTipsView.h"
#include "base/refresh/BVRefreshHeader.h"
#include "base/money/BVDepositSSLView.h"
#include "foundation/routing/BVURLNavigator.h"
#include "kit/text/Label.h"
#include "kit/controller/NavigationController.h"
#include "kit/list/TableView.h"
#include "kit/theme/Theme.h"
#include "sys/Localization.h"
#include "base/model/BVBaseRefresh.h"
#include "base/model/ErrorTracker.h"
#include "foundation/palette/SurfaceColors.h"

#include <QPointer>

namespace {

// Lengths of the list, in design points scaled where they are used.
struct WithdrawMethodsStyle {
    double side = Design::sideInset;
    double tableHeader = 12;
    double headerHeight = 40;
    double rowHeight = 78;
    double cardGap = 12;
    double emptyRise = 60;
    double emptySpacing = 12;
    double emptyFont = Design::bodyFont;
};
// Unscaled values: each use passes them through scaledToWidth(), so a length read from here
// directly would not fit the screen.
constexpr WithdrawMethodsStyle kMethodsStyle;

} // namespace

BVWithdrawalManagerViewController::BVWithdrawalManagerViewController(QObject* parent)
    : BVBaseViewController<BVWithdrawalManagerViewModel>(parent) {}

// The table and its empty state were given plain pointers to this controller, so they are detached
// before it goes; a later callback would reach a destroyed object. The table is null if the view
// was never loaded.
BVWithdrawalManagerViewController::~BVWithdrawalManagerViewController() {
    if (m_tableView) {
        kit::EmptyState::of(m_tableView)->setSource(nullptr);
        kit::EmptyState::of(m_tableView)->setDelegate(nullptr);
        m_tableView->setDataSource(nullptr);
        m_tableView->setTableDelegate(nullptr);
    }
}

void BVWithdrawalManagerViewController::viewDidLoad() {
    BVBaseViewController<BVWithdrawalManagerViewModel>::viewDidLoad();
    const WithdrawMethodsStyle& s = kMethodsStyle;
    setTitle(sys::localized(QStringLiteral("出金方式管理")));
    BVDepositSSLView::addUnderTitle(xNavBar()->contentView(), xNavBar()->titleLabel());
    kit::themeBackgroundColor(view(), GlobalPicker::themeBackgroundPage());

    m_tableView = new kit::TableView(kit::TableStyle::Grouped);
    kit::themeBackgroundColor(m_tableView, GlobalPicker::themeBackgroundPage());
    m_tableView->setSeparatorsVisible(false);
    m_tableView->setShowsVerticalScrollIndicator(false);
    m_tableView->setAlwaysBounceVertical(true);
    auto* top = new kit::View;
    // Only the height matters to this spacer above the first card; the width is left at 0.
    top->setFrame({0, 0, 0, scaledToWidth(s.tableHeader)});
    m_tableView->setTableHeaderView(top);
    // cellForRow() casts what it dequeues under this identifier without a check, so the
    // registration has to keep producing this cell type.
    m_tableView->registerCell(BVWithdrawTableViewCell::reuseIdentifier, [] { return new BVWithdrawTableViewCell; });
    m_tableView->setDataSource(this);
    m_tableView->setTableDelegate(this);
    kit::EmptyState* empty = kit::EmptyState::of(m_tableView);
    empty->setSource(this);
    empty->setDelegate(this);
    // Counts kinds, not accounts: two kinds without a single account give 2, so their heads with
    // the add buttons stay and the empty state does not count the list as empty.
    empty->setItemCount([this] { return int(m_tableList.size()); });
    view()->addSubview(m_tableView);
    m_refreshHeader = new BVRefreshHeader;
    m_refreshHeader->attach(m_tableView);

    QPointer<BVWithdrawalManagerViewController> weak(this);
    // Reads methodList once, as the view model's opening value; assigning the property later does
    // not reach the table.
    rx::BehaviorSubject<QList<BVWithdrawalManagerModel>> opening{methodList};
    const auto out = viewModel().transform({opening.asObservable()});
    rx::DisposeBag& bag = viewModel().disposeBag();
    // The highlight is applied while cells are configured, so a new selection needs a reload just
    // as a new list does.
    bag.insert(out.selectWallet.drive([weak](const BVWithdrawalUserWallets& wallet) {
        if (!weak) return;
        weak->m_selected = wallet;
        weak->reload();
    }));
    bag.insert(out.list.drive([weak](const QList<BVWithdrawalManagerModel>& list) {
        if (!weak) return;
        weak->m_tableList = list;
        weak->reload();
    }));
    // The pull feeds the view model; its answer, or its failure (the request manager says why),
    // ends it. The list stays as it was on a failure.
    bindPullToRefresh(this, viewModel(), m_refreshHeader);
}

void BVWithdrawalManagerViewController::viewDidLayoutSubviews() {
    BVBaseViewController<BVWithdrawalManagerViewModel>::viewDidLayoutSubviews();
    // A layout pass can come before viewDidLoad() has made the table.
    if (!m_tableView) return;
    const QRectF bounds = view()->bounds();
    const double side = scaledToWidth(kMethodsStyle.side);
    const double top = navigationBarTotalHeight();
    // With bounds of 400 by 800, a scaled side of 20 and a bar of 90, the table gets 360 by 710 at
    // (20, 90). The lower limit of 0 keeps very small bounds from giving a negative size.
    const QRectF frame(side, top, std::max(0.0, bounds.width() - 2 * side), std::max(0.0, bounds.height() - top));
    // A pass that changes nothing leaves the table alone.
    if (m_tableView->frame() != frame) m_tableView->setFrame(frame);
}

// Reloads the empty state along with the rows, so that its text and image follow the new item
// count. Call it after every change to m_tableList or m_selected.
void BVWithdrawalManagerViewController::reload() {
    if (!m_tableView) return;
    m_tableView->reloadData();
    kit::EmptyState::of(m_tableView)->reload();
}

// Gives null before the view has loaded, and also when the table has no head of this type to
// return for the section.
BVWithdrawManagerHeaderView* BVWithdrawalManagerViewController::headerView(int section) const {
    return m_tableView ? qobject_cast<BVWithdrawManagerHeaderView*>(m_tableView->headerView(section)) : nullptr;
}

BVWithdrawTableViewCell* BVWithdrawalManagerViewController::cell(int section, int row) const {
    return m_tableView ? qobject_cast<BVWithdrawTableViewCell*>(m_tableView->cellForRow({section, row})) : nullptr;
}

int BVWithdrawalManagerViewController::numberOfSections(kit::TableView*) { return int(m_tableList.size()); }

int BVWithdrawalManagerViewController::numberOfRows(kit::TableView*, int section) {
    return section < m_tableList.size() ? int(m_tableList.at(section).userWallets.size()) : 0;
}

// Indexes the list without a bounds check. That relies on the table asking only for rows it was
// told of, and on each replacement of m_tableList being followed at once by reload().
kit::TableViewCell* BVWithdrawalManagerViewController::cellForRow(kit::TableView* table, kit::IndexPath path) {
    auto* cell = static_cast<BVWithdrawTableViewCell*>(table->dequeueReusableCell(BVWithdrawTableViewCell::reuseIdentifier, path));
    const BVWithdrawalManagerModel& kind = m_tableList.at(path.section);
    // The last argument marks the final row of a card: with three accounts, row 2 gives 2 + 1 == 3
    // and is the last.
    cell->configure(kind, kind.userWallets.at(path.row), m_selected, path.row + 1 == kind.userWallets.size());
    QPointer<BVWithdrawalManagerViewController> weak(this);
    // Set on every configuration, because a reused cell would otherwise keep the closure of its
    // earlier row.
    cell->onEdit = [weak](const BVWithdrawalManagerModel& method, const BVWithdrawalUserWallets& wallet) {
        if (weak) pushWithdrawalEmailCode(weak, QStringLiteral("edit_wallet"), method, wallet);
    };
    return cell;
}

std::optional<double> BVWithdrawalManagerViewController::heightForRow(kit::TableView*, kit::IndexPath) {
    return scaledToWidth(kMethodsStyle.rowHeight);
}

std::optional<double> BVWithdrawalManagerViewController::heightForHeader(kit::TableView*, int) {
    return scaledToWidth(kMethodsStyle.headerHeight);
}

// Together with the blank view from viewForFooter() this makes the gap between two cards.
std::optional<double> BVWithdrawalManagerViewController::heightForFooter(kit::TableView*, int) {
    return scaledToWidth(kMethodsStyle.cardGap);
}

kit::View* BVWithdrawalManagerViewController::viewForHeader(kit::TableView*, int section) {
    // Built anew on every reload: each follows the user for as long as it is shown.
    auto* header = new BVWithdrawManagerHeaderView(viewModel().user());
    header->configure(m_tableList.at(section));
    QPointer<BVWithdrawalManagerViewController> weak(this);
    // Adding passes no account, while the edit button of a row passes its own; this is what tells
    // the two ways into the e-mail code step apart, next to the action string.
    header->onAdd = [weak](const BVWithdrawalManagerModel& method) {
        if (weak) pushWithdrawalEmailCode(weak, QStringLiteral("add_wallet"), method, std::nullopt);
    };
    // The tip arrives untranslated; showBindingTip() localizes it.
    header->onBindingMissing = [weak](const QString& tip) {
        if (weak) weak->showBindingTip(tip);
    };
    return header;
}

kit::View* BVWithdrawalManagerViewController::viewForFooter(kit::TableView*, int) { return new kit::View; }

void BVWithdrawalManagerViewController::didSelectRow(kit::TableView*, kit::IndexPath path) {
    if (path.section >= m_tableList.size() || path.row >= m_tableList.at(path.section).userWallets.size()) return;
    // A copy, so the account stays intact even if the callback causes the list to be replaced.
    const BVWithdrawalUserWallets wallet = m_tableList.at(path.section).userWallets.at(path.row);
    // The callback runs before the pop, so the receiver has the account before its screen comes
    // back. Without a callback the tap only closes the screen.
    if (selectCallBack) selectCallBack(wallet);
    if (navigationController()) navigationController()->popViewController(true);
}

void BVWithdrawalManagerViewController::showBindingTip(const QString& tip) {
    QPointer<BVWithdrawalManagerViewController> weak(this);
    // The popup may outlast this screen. The settings are then still opened, with no navigation
    // controller passed along.
    BVOperateTipsView::show(sys::localized(tip), [weak] {
        BVURLNavigator::shared().open(QStringLiteral("bv://account/security/settings"), weak ? weak->navigationController() : nullptr);
    });
}

// Font and colour are looked up on each call, so a reload of the empty state uses the current
// ones.
kit::AttributedText BVWithdrawalManagerViewController::emptyTitle(kit::ScrollView*) {
    kit::TextAttributes look;
    look.font = appFont(scaledToWidth(kMethodsStyle.emptyFont), kit::FontWeight::Medium);
    look.color = GlobalPicker::withdrawEmptyText();
    return kit::AttributedText(sys::localized(QStringLiteral("暂无数据")), look);
}

kit::Image BVWithdrawalManagerViewController::emptyImage(kit::ScrollView*) {
    // Theme index 0 takes "empty_lt", any other index "empty".
    return kit::Image::named(kit::Theme::index() == 0 ? QStringLiteral("empty_lt") : QStringLiteral("empty"));
}

// Negated because emptyRise is a distance upward: a scaled rise of 60 gives an offset of -60.
double BVWithdrawalManagerViewController::emptyVerticalOffset(kit::ScrollView*) { return -scaledToWidth(kMethodsStyle.emptyRise); }

double BVWithdrawalManagerViewController::emptySpacing(kit::ScrollView*) { return scaledToWidth(kMethodsStyle.emptySpacing); }

#include "moc_BVWithdrawalManagerViewController.cpp"
