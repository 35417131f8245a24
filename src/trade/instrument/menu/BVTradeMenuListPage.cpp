/*
 * Feeds one table of instruments from rows that a subclass binds, and sends out picks and visible
 * row numbers. The private struct answers the table and its empty state straight from the page's
 * `dataSource`, so the list must be stored before a reload is asked for. Row updates then patch
 * single cells, while a move of the check mark reloads the table. `viewDidLoad` wires the table,
 * header and empty state first and lets the subclass bind after that, since bindings may deliver
 * rows at once.
 */
#include "trade/instrument/menu/BVTradeMenuListPage.h"

#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/model/BVHasDisposeBag.h"
#include "base/model/SubscribeFor.h"
#include "base/display/ScreenMetrics.h"
#include "base/refresh/BVRefreshHeader.h"
#include "kit/empty/EmptyState.h"
#include "kit/list/TableView.h"
#include "kit/image/Image.h"
#include "kit/list/TableViewDataSource.h"
#include "kit/theme/Theme.h"
#include "rx/Rx.h"
#include "sys/EventPosting.h"
#include "trade/instrument/menu/BVLiveProductRows.h"
#include "trade/instrument/menu/BVTradeMenuTableViewCell.h"
#include "foundation/palette/StateColors.h"
#include "foundation/palette/SurfaceColors.h"
#include "trade/keys/BVTradeNotificationNames.h"

#include <QPointer>
#include <QDebug>

namespace {

// Design lengths of a menu's product list, scaled to the screen width where used.
struct MenuListStyle {
    double rowHeight = 56;
    double emptyFont = Design::bodyFont;
    double emptySpacing = 12;        // between the empty state's picture and its title
    double emptyRaise = 90;          // the empty state above the list's centre
};
constexpr MenuListStyle kMenuList{};

const QString kMenuCellId = QStringLiteral("MenuCell");

} // namespace

// One object serves as data source, delegate and empty-state source. The page owns it, so the raw
// pointer back to the page needs no guard.
struct BVTradeMenuListPage::Private : public kit::TableViewDataSource, public kit::TableViewDelegate, public kit::EmptyStateSource {
    BVTradeMenuListPage* page = nullptr;
    kit::TableView* table = nullptr;
    BVRefreshHeader* header = nullptr;
    // Fed from two places: the end of a scroll and the delayed report after a reload.
    rx::BehaviorRelay<QList<int>> scrollDidEnd{{}};
    // True from the start of a drag until the list comes to rest; `updateCell` drops updates
    // meanwhile.
    bool isScrolling = false;

    int numberOfRows(kit::TableView*, int) override { return int(page->dataSource.size()); }
    kit::TableViewCell* cellForRow(kit::TableView* t, kit::IndexPath path) override {
        auto* cell = static_cast<BVTradeMenuTableViewCell*>(t->dequeueReusableCell(kMenuCellId, path));
        // The table must get a cell even for a row past the end of the list; such a cell goes back
        // without being configured.
        if (path.row < page->dataSource.size()) {
            const BVProductModel& model = page->dataSource[path.row];
            cell->configure(model);
            // Set for unmarked rows too, so a reused cell loses the mark of the row it showed
            // before.
            cell->setCheck(model.productCode == page->productCode);
        }
        return cell;
    }
    void didSelectRow(kit::TableView*, kit::IndexPath path) override {
        if (path.row < 0 || path.row >= page->dataSource.size()) return;
        const BVProductModel& model = page->dataSource[path.row];
        // Only announces the pick. The mark stays where it is until `productDetailSelected` brings
        // the new code.
        sys::post(sys::NotificationCenter::defaultCenter(), page->switchNotification, BVInstrumentPick{model.id, model.productCode});
    }
    kit::AttributedText emptyTitle(kit::ScrollView*) override {
        kit::TextAttributes look;
        look.font = appFont(scaledToWidth(kMenuList.emptyFont), kit::FontWeight::Medium);
        look.color = GlobalPicker::emptyTextGrey();
        return kit::AttributedText(page->emptyTitle(), look);
    }
    kit::Image emptyImage(kit::ScrollView*) override {
        // An image without content stands for no picture.
        if (!page->showsEmptyImage()) return {};
        return kit::Image::named(kit::Theme::index() == 0 ? QStringLiteral("bv_empty_lt") : QStringLiteral("bv_empty"));
    }
    kit::View* emptyCustomView(kit::ScrollView*) override { return page->emptyFailureView(); }
    double emptyVerticalOffset(kit::ScrollView*) override { return page->emptyOffset(); }
    double emptySpacing(kit::ScrollView*) override { return scaledToWidth(kMenuList.emptySpacing); }
    void scrollViewWillBeginDragging(kit::ScrollView*) override { isScrolling = true; }
    // With `decelerate` true the list still glides after the finger lifts, and the end is reported
    // from `scrollViewDidEndDecelerating` instead.
    void scrollViewDidEndDragging(kit::ScrollView*, bool decelerate) override {
        if (!decelerate) scrollEnded();
    }
    void scrollViewDidEndDecelerating(kit::ScrollView*) override { scrollEnded(); }
    void scrollEnded() {
        // Cleared before the report goes out, so a row update sent in answer to it is not dropped
        // by `updateCell`.
        isScrolling = false;
        qDebug().noquote() << "真正滑动结束";
        scrollDidEnd.accept(page->visibleRows());
    }
};

BVTradeMenuListPage::BVTradeMenuListPage(QObject* parent)
    : kit::ViewController(parent), switchNotification(BVNotificationName::productDetailSwitch), d(std::make_unique<Private>()) {
    // Must be set before the table exists, because every data source call goes through this
    // pointer.
    d->page = this;
}

// Negative because the offset counts downwards: a raise of 90 becomes -90 before scaling.
double BVTradeMenuListPage::emptyOffset() const { return -scaledToWidth(kMenuList.emptyRaise); }

BVTradeMenuListPage::~BVTradeMenuListPage() = default;

// Built on first use, so subclasses may call it before the view loads; later calls return the same
// table.
kit::TableView* BVTradeMenuListPage::tableView() {
    if (!d->table) {
        d->table = new kit::TableView;
        d->table->registerCell<BVTradeMenuTableViewCell>(kMenuCellId);
        d->table->setRowHeight(scaledToWidth(kMenuList.rowHeight));
        d->table->setSeparatorsVisible(false);
        d->table->setBackgroundColor(Qt::transparent);
        d->table->setDataSource(d.get());
        d->table->setTableDelegate(d.get());
    }
    return d->table;
}

BVRefreshHeader* BVTradeMenuListPage::refreshHeader() {
    if (!d->header) {
        d->header = new BVRefreshHeader;
        // Attaching builds the table as well if nothing has asked for it yet.
        d->header->attach(tableView());
    }
    return d->header;
}

QList<int> BVTradeMenuListPage::visibleRows() const {
    QList<int> rows;
    // Asks the member and not `tableView()`, so a mere query doesn't build the table; without one
    // the result is empty.
    if (!d->table) return rows;
    for (const kit::IndexPath& path : d->table->indexPathsForVisibleRows()) rows.append(path.row);
    return rows;
}

void BVTradeMenuListPage::viewDidLoad() {
    kit::themeBackgroundColor(view(), GlobalPicker::themeBackgroundPage());
    view()->addSubview(tableView());
    // Called for its effect alone: it creates the header and attaches it to the table.
    refreshHeader();
    kit::EmptyState* empty = kit::EmptyState::of(tableView());
    empty->setSource(d.get());
    empty->setItemCount([this] { return int(dataSource.size()); });
    // Comes after the empty state's source and count, since a binding that delivers at once may
    // already reload both table and empty state.
    bindViewModel();
    subscribeFor(this, sys::observe(sys::NotificationCenter::defaultCenter(), BVNotificationName::productDetailSelected),
                 [](BVTradeMenuListPage& page, const BVInstrumentShown& shown) {
                     page.productCode = shown.productCode;
                     // The mark is set only in `cellForRow`, so moving it takes a reload. This one
                     // sends no report of visible rows.
                     page.tableView()->reloadData();
                 });
}

void BVTradeMenuListPage::viewDidLayoutSubviews() { tableView()->setFrame(view()->bounds()); }

void BVTradeMenuListPage::reloadEmptyState() { kit::EmptyState::of(tableView())->reload(); }

// Reloads the rows, then reports the visible ones a moment later, once the table has laid out.
void BVTradeMenuListPage::reloadAndReport() {
    tableView()->reloadData();
    kit::EmptyState::of(tableView())->reload();
    // The timer may fire after the page is gone, hence the weak pointer. Each reload starts its
    // own timer, so two reloads within 100 ms can report twice.
    QPointer<BVTradeMenuListPage> weak(this);
    rx::timer(std::chrono::milliseconds(100), rx::SharingScheduler::current())
        .subscribe([weak](int) {
            if (!weak) return;
            const bool logs = weak->logsDelayedReport();
            // A page that is loaded but not on display stays silent, so its rows are not reported
            // as visible.
            if (weak->isViewLoaded() && weak->window() && weak->view()->isVisibleTo(weak->view()->window())) {
                if (logs) qDebug().noquote() << "A 页面正在显示";
                weak->d->scrollDidEnd.accept(weak->visibleRows());
            } else if (logs) {
                qDebug().noquote() << "A 页面不在当前显示:" << weak->dataSource.size();
            }
        })
        .disposed(objectDisposeBag(this));
}

void BVTradeMenuListPage::updateCell(const std::pair<int, BVProductModel>& row) {
    // An update that comes during a scroll is dropped, not queued: neither the list nor the cell
    // takes it. The range check covers a row number from a longer, earlier list.
    if (d->isScrolling || row.first < 0 || row.first >= dataSource.size()) return;
    dataSource[row.first] = row.second;
    // The list is updated even when there is no cell for the row; the row then gets the new values
    // when it is next dequeued. `configure` leaves the check mark alone.
    if (auto* cell = dynamic_cast<BVTradeMenuTableViewCell*>(tableView()->cellForRow({0, row.first}))) cell->configure(row.second);
}

// From its current value on: the empty list a page starts with empties the temporary set when it binds.
rx::Observable<QList<int>> BVTradeMenuListPage::scrollDidEnd() const { return d->scrollDidEnd.asObservable(); }

void BVTradeMenuListPage::bindRows(const BVMenuListOutput& output) {
    rx::DisposeBag& bag = objectDisposeBag(this);
    QPointer<BVTradeMenuListPage> weak(this);
    // Storing the rows doesn't touch the table; they show once `reloadData` fires, so the list has
    // to be delivered before it.
    bag.insert(output.list.drive([weak](const QList<BVProductModel>& rows) {
        if (weak) weak->dataSource = rows;
    }));
    bag.insert(output.reloadData.drive([weak](const rx::Unit&) {
        if (weak) weak->reloadAndReport();
    }));
    bag.insert(output.updateItemCell.drive([weak](const std::pair<int, BVProductModel>& row) {
        if (weak) weak->updateCell(row);
    }));
}

void BVTradeMenuListPage::bindPullDown(const rx::Observer<rx::Unit>& begin, const rx::Driver<rx::Unit>& ended,
                                       const rx::Driver<rx::Error>& failures) {
    rx::DisposeBag& bag = objectDisposeBag(this);
    // The observer is captured by value, because the callback lives on after this call returns.
    refreshHeader()->setRefreshingCallback([begin] { begin.onNext(rx::Unit{}); });
    QPointer<BVRefreshHeader> header(refreshHeader());
    bag.insert(ended.drive([header](const rx::Unit&) {
        if (header) header->endRefreshing();
    }));
    // A failed load has to end the refresh too, or the header would go on spinning.
    bag.insert(failures.drive([header](const rx::Error&) {
        if (header) header->endRefreshing();
    }));
}

#include "moc_BVTradeMenuListPage.cpp"
