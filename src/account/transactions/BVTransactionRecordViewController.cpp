/*
 * Runs the transaction records page, from the filter panels to the list of cards and the tap that
 * opens a trade. The panels' callbacks push choices into subjects, which bindViewModel() hands to
 * the view model; the resulting rows come back through showRows() and are read again through
 * dataList(). Private answers the list's questions about cells and sizes from those rows.
 * setupUI() creates the bar and the panels, so it has to run before layout, binding or a toggle.
 */
#include "account/transactions/BVTransactionRecordViewController.h"

#include "account/transactions/BVTransactionDetailFilterButtonView.h"
#include "account/transactions/BVTransactionDetailsCells.h"
#include "account/transactions/BVTransactionRecordViewModel.h"
#include "base/display/ScreenMetrics.h"
#include "base/recordfilter/BVDetailBreedFilterView.h"
#include "base/recordfilter/BVDetailBreedFilterViewModel.h"
#include "base/recordfilter/BVDetailOrderFilterView.h"
#include "base/recordfilter/BVDetailTimeFilterView.h"
#include "foundation/routing/BVURLNavigator.h"
#include "foundation/stores/BVInstrumentStore.h"
#include "kit/collection/CollectionView.h"
#include "kit/collection/CollectionViewDataSource.h"
#include "kit/controller/NavigationController.h"
#include "network/BVRequestService.h"
#include "rx/Rx.h"
#include "shared/endpoints/BVSharedEndpoints.h"
#include "socket/BVUserSocketManager.h"
#include "sys/Localization.h"

#include <QDebug>
#include <QPointer>
#include <QUrl>

namespace {

// Design lengths of the transaction records list, scaled to the screen's width.
struct TransactionListStyle {
    double filterBarHeight = 35;
    double cardSide = 14;       // the cards from the screen's sides
    double cardHeight = 140;    // a card past the records shown
    double cardGap = 12;
    double cardSpacing = 16;    // between cards side by side
    double listBottom = 12;     // under the last card
};
constexpr TransactionListStyle kTransactionList;

} // namespace

namespace {
// The instrument search of the records: in the account in use when it asks.
BVDetailBreedFilterViewModel::Services transactionBreedSearch() {
    // The account is read inside the lambda, so a search made after an account change uses the new
    // one.
    return {[requests = BVRequestService::app()](const QString& text, int page, int size) {
                const QString account = BVUserSocketManager::shared().demoAccount();
                return requests->requestJSON(BVEndpoint::protocolList(QString(), QString(), QString(), QString(), text, account, page, size))
                    .asObservable();
            },
            {},
            [] { return BVInstrumentStore::shared().userProductList().asObservable(); }};
}
} // namespace

// The list's data source and layout delegate, together with the page's views and filter subjects.
// The view pointers stay null until setupUI().
struct BVTransactionRecordViewController::Private : kit::CollectionViewDataSource, kit::CollectionViewDelegateFlowLayout {
    BVTransactionRecordViewController* screen = nullptr;
    BVRecordTimeOrderBar* buttonView = nullptr;
    BVDetailTimeFilterView* timeFilter = nullptr;
    BVDetailOrderFilterView* orderFilter = nullptr;
    BVDetailBreedFilterView* breedFilter = nullptr;
    // Goes to both transform() and showRows(); the view model merges it with the reload trigger.
    rx::PublishSubject<rx::Unit> getData;
    rx::PublishSubject<BVDetailTimeRange> queryTime;
    // Order type first, pay type second. Both are QString, so the compiler would not notice a
    // swap; the view model unpacks them in this order.
    rx::PublishSubject<std::pair<QString, QString>> queryOrder;
    rx::PublishSubject<QString> queryBreed;

    int numberOfItems(kit::CollectionView*, int) override { return int(screen->dataList().size()); }
    kit::CollectionViewCell* cellForItem(kit::CollectionView* view, kit::IndexPath path) override {
        const QList<BVTransactionRecordModel>& dataList = screen->dataList();
        // A path outside the rows still has to yield a cell: with 20 rows, item 20 gets a
        // "NullCell" that is left unconfigured.
        const bool known = path.item() >= 0 && path.item() < dataList.size();
        const QString id = known ? BVTransactionCells::identifier(dataList.at(path.item())) : QStringLiteral("NullCell");
        // The cast holds because setupUI() registers the three identifiers with this one class. A
        // new identifier must be registered there too.
        auto* cell = static_cast<BVTransactionDetailsItemCell*>(view->dequeueReusableCell(id, path));
        if (known) cell->configure(dataList.at(path.item()));
        return cell;
    }
    std::optional<QSizeF> sizeForItem(kit::CollectionView*, kit::CollectionViewLayout*, kit::IndexPath path) override {
        const QList<BVTransactionRecordModel>& dataList = screen->dataList();
        // Takes the height from the same record that picks the cell in cellForItem(), so the two
        // have to stay in step.
        const double height = path.item() < dataList.size() ? BVTransactionCells::designHeight(dataList.at(path.item())) : kTransactionList.cardHeight;
        // Leaves 14 design units on both sides, matching insetForSection(), so in a list as wide
        // as the screen one card fills the row.
        return QSizeF(screenWidth() - scaledToWidth(2 * kTransactionList.cardSide), scaledToWidth(height));
    }
    std::optional<kit::Insets> insetForSection(kit::CollectionView*, kit::CollectionViewLayout*, int) override {
        return kit::Insets{0, scaledToWidth(kTransactionList.cardSide), scaledToWidth(kTransactionList.listBottom), scaledToWidth(kTransactionList.cardSide)};
    }
    std::optional<double> minimumLineSpacing(kit::CollectionView*, kit::CollectionViewLayout*, int) override { return scaledToWidth(kTransactionList.cardGap); }
    std::optional<double> minimumInteritemSpacing(kit::CollectionView*, kit::CollectionViewLayout*, int) override { return scaledToWidth(kTransactionList.cardSpacing); }
    void didSelectItem(kit::CollectionView* view, kit::IndexPath path) override {
        // A tap only opens the record, so the card's selection is dropped at once.
        view->deselectItem(path, false);
        screen->openRecord(path.item());
    }
};

BVTransactionRecordViewController::BVTransactionRecordViewController(QObject* parent)
    : BVRecordListPage(parent), d(std::make_unique<Private>()) {
    d->screen = this;
}

// The body runs before the members are destroyed, so the list is detached while `d`, its data
// source, still exists. The destructor is defined here because unique_ptr needs the complete
// Private to delete it.
BVTransactionRecordViewController::~BVTransactionRecordViewController() { detachList(); }

BVRecordTimeOrderBar* BVTransactionRecordViewController::buttonView() const { return d->buttonView; }
BVDetailTimeFilterView* BVTransactionRecordViewController::timeFilter() const { return d->timeFilter; }
BVDetailOrderFilterView* BVTransactionRecordViewController::orderFilter() const { return d->orderFilter; }
BVDetailBreedFilterView* BVTransactionRecordViewController::breedFilter() const { return d->breedFilter; }

QString BVTransactionRecordViewController::recordRoute(const BVTransactionRecordModel& record) {
    if (!record.order) return {};
    const QString& type = record.typeName;
    const bool closed = record.positionStatus == QLatin1String("1");
    QString route;
    // Types "1" and "3" go to the history whatever the status, while "2" does so only once closed.
    // Any other type has a route only when closed.
    if (type == QLatin1String("1") || type == QLatin1String("3") || (type == QLatin1String("2") && closed)) route = QStringLiteral("bv://position/history/detail");
    else if (type == QLatin1String("2")) route = QStringLiteral("bv://position/order/detail");
    else if (closed) route = QStringLiteral("bv://position/history/detail");
    // Must come before the query is appended, since "?a=" alone would no longer be empty and
    // openRecord() would try to open it.
    if (route.isEmpty()) return {};
    // Encoding keeps characters such as "&" or "#" in the number from ending the parameter early.
    return route + QStringLiteral("?a=") + QString::fromUtf8(QUrl::toPercentEncoding(record.order->ordersn));
}

void BVTransactionRecordViewController::openRecord(int index) {
    // The index is checked against the current rows because QList::at() requires one in range.
    if (index < 0 || index >= dataList().size()) return;
    const QString route = recordRoute(dataList().at(index));
    if (route.isEmpty()) return;
    BVURLNavigator::shared().open(route, navigationController());
}

void BVTransactionRecordViewController::setupUI() {
    setEmptyDataSetTitle(sys::localized(QStringLiteral("没有交易记录")));
    kit::CollectionView* list = setUpList(d.get());
    // These names must match what BVTransactionCells::identifier() returns and the fallback in
    // cellForItem().
    for (const char* id : {"Cell", "CouponCell", "NullCell"}) list->registerCell<BVTransactionDetailsItemCell>(QString::fromLatin1(id));
    d->timeFilter = new BVDetailTimeFilterView;
    d->orderFilter = new BVDetailOrderFilterView;
    d->breedFilter = new BVDetailBreedFilterView(std::make_shared<BVDetailBreedFilterViewModel>(transactionBreedSearch()));
    d->buttonView = new BVTransactionDetailFilterButtonView;
    d->buttonView->delegate = this;
    // The button bar is added last, which stacks it above the panels.
    for (kit::View* part : std::initializer_list<kit::View*>{d->timeFilter, d->orderFilter, d->breedFilter, d->buttonView})
        view()->addSubview(part);

    // The callbacks below hold this plain pointer, so they may run only while the controller is
    // alive.
    Private* p = d.get();
    d->timeFilter->hideSelf = m_filters.closer(d->timeFilter, d->buttonView, d->buttonView->timeButton());
    d->timeFilter->timeConfig = [p](const BVDetailTimeRange& range) { p->queryTime.onNext(range); };
    d->orderFilter->hideSelf = m_filters.closer(d->orderFilter, d->buttonView, d->buttonView->orderButton());
    d->orderFilter->orderConfig = [p](const QString& order, const QString& pay) { p->queryOrder.onNext({order, pay}); };
    // The instrument panel's close leaves its button unselected, titled by the instrument or "品种".
    QPointer<BVRecordTimeOrderBar> bar(d->buttonView);
    // No button is passed, because the lambda below updates the breed button itself. It does so
    // through `bar`, which turns null if the bar is destroyed first.
    const auto closeBreed = m_filters.closer(d->breedFilter, d->buttonView, nullptr);
    d->breedFilter->hideSelf = [bar, closeBreed](const QString& title) {
        closeBreed(title);
        if (bar) bar->updateBreedButton(false, title);
    };
    d->breedFilter->productConfig = [p](const QString& code) { p->queryBreed.onNext(code); };
}

void BVTransactionRecordViewController::viewDidLayoutSubviews() {
    BVRecordListPage::viewDidLayoutSubviews();
    layoutUnderFilterBar(view()->bounds(), d->buttonView, scaledToWidth(kTransactionList.filterBarHeight),
                         {collectionView(), d->timeFilter, d->orderFilter, d->breedFilter});
}

void BVTransactionRecordViewController::bindViewModel() {
    BVTransactionRecordViewModel& vm = viewModel();
    // The streams are matched by position with the fields of the view model's input, so their
    // order here must follow that struct.
    const auto output = vm.transform({reloadTrigger.asObservable(), d->getData.asObservable(), d->queryTime.asObservable(),
                                      d->queryOrder.asObservable(), d->queryBreed.asObservable()});
    showRows(output.list, d->getData);
}

// The three toggles share `m_filters`, the same object that made the panels' closers, so opening
// and closing go through one place.
void BVTransactionRecordViewController::toggleTimeFilter(bool animated) { m_filters.toggle(d->timeFilter, animated); }
void BVTransactionRecordViewController::toggleOrderFilter(bool animated) { m_filters.toggle(d->orderFilter, animated); }
void BVTransactionRecordViewController::toggleBreedFilter(bool animated) { m_filters.toggle(d->breedFilter, animated); }

#include "moc_BVTransactionRecordViewController.cpp"
