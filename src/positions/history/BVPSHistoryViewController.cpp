/*
 * Runs the history page: a list of cards, a filter bar and three drop-down panels, tied to the
 * view model through subjects. Confirmed filters and deletes are pushed into a subject, the view
 * model answers with a whole list, and that list is stored and then drawn through the data source.
 * Row indexes in taps, long presses and cell requests all refer to this stored list. Views are
 * built in setupUI and placed in viewDidLayoutSubviews. The streams have to be bound before the
 * first load is asked for, because the subjects do not replay.
 */
#include "positions/history/BVPSHistoryViewController.h"

#include "base/display/DesignValues.h"
#include "base/model/BVHasDisposeBag.h"
#include "base/progress/BVProgressHUD.h"
#include "base/navbar/BaseNavigationBar.h"
#include "base/display/ScreenMetrics.h"
#include "base/recordfilter/BVRecordFilterSwitch.h"
#include "foundation/keys/BVNotificationName.h"
#include "foundation/routing/BVURLNavigator.h"
#include "kit/KeyboardManager.h"
#include "kit/collection/CollectionView.h"
#include "kit/collection/CollectionViewDataSource.h"
#include "kit/control/Button.h"
#include "kit/controller/NavigationController.h"
#include "kit/gesture/Gestures.h"
#include "kit/list/ContextMenuOverlay.h"
#include "kit/list/TableViewDataSource.h"
#include "kit/theme/Theme.h"
#include "base/recordfilter/BVDetailBreedFilterView.h"
#include "positions/history/BVPSHistoryBreedFilterViewModel.h"
#include "positions/history/BVPSHistoryCells.h"
#include "positions/history/BVPSHistoryFilterViews.h"
#include "positions/history/BVPSHistoryViewModel.h"
#include "rx/Rx.h"
#include "sys/Localization.h"
#include "sys/NotificationCenter.h"
#include "foundation/palette/SurfaceColors.h"
#include "shared/keys/BVSharedNotificationNames.h"

#include <QPointer>
#include <QUrl>

namespace {

// Design lengths of the history page, scaled to the screen width where used.
struct HistoryListStyle {
    double cardHeight = 126;
    double topInset = 6;
    double sideInset = Design::sideInset; // the cards from the list's sides, and under the last card
    double lineSpacing = 12;
    double itemSpacing = 16;
    double emptyRise = 150;      // the empty notice, up from the centre
    double bottomExtra = 36;     // under the last card besides the tab bar
    double barHeight = 32;       // the filter bar; its panels open under it
    double barInset = 16;        // the filter bar from the page's sides
    double listTop = 40;
};
constexpr HistoryListStyle kHistoryList{};

// Used both to register the cells and to dequeue them. The spelling itself does not matter, but
// both sides have to agree on it.
const QString kCancelledCellId = QStringLiteral("HistroyCell");
const QString kClosedCellId = QStringLiteral("HistoryOverCell");

} // namespace

// Serves the collection view as data source and layout delegate, so it must not be freed while the
// list still points to it. The view pointers stay null until setupUI has run. The list is held by
// a QPointer because the destructor has to know whether it still exists.
struct BVPSHistoryViewController::Private : kit::CollectionViewDataSource, kit::CollectionViewDelegateFlowLayout {
    BVPSHistoryViewController* screen = nullptr;
    QPointer<kit::CollectionView> list;
    BVPSHistoryHeaderView* headerView = nullptr;
    kit::View* shadeView = nullptr;
    BVPSHistoryTimeFilterView* timeFilter = nullptr;
    BVPSHistoryOrderFilterView* orderFilter = nullptr;
    BVDetailBreedFilterView* breedFilter = nullptr;
    BVRecordFilterSwitch filters;
    QList<BVPSPositionItemModel> listData;
    rx::PublishSubject<rx::Unit> otherRefresh;
    rx::PublishSubject<rx::Unit> getData;
    rx::PublishSubject<QString> deleteItem;
    rx::PublishSubject<BVDetailTimeRange> queryTime;
    rx::PublishSubject<std::pair<QString, QString>> queryOrder;
    rx::PublishSubject<QString> queryBreed;

    int numberOfItems(kit::CollectionView*, int) override { return int(listData.size()); }
    kit::CollectionViewCell* cellForItem(kit::CollectionView* view, kit::IndexPath path) override {
        // An index outside listData gives an unconfigured closed-position cell instead of a read
        // past the end. Both registered cell classes have to derive from BVPSHistoryBaseCell, or
        // the cast below is invalid.
        const bool inside = path.item() >= 0 && path.item() < listData.size();
        const bool cancelled = inside && listData.at(path.item()).status == QLatin1String("-1");
        auto* cell = static_cast<BVPSHistoryBaseCell*>(view->dequeueReusableCell(cancelled ? kCancelledCellId : kClosedCellId, path));
        if (inside) cell->configure(listData.at(path.item()));
        return cell;
    }
    std::optional<QSizeF> sizeForItem(kit::CollectionView*, kit::CollectionViewLayout*, kit::IndexPath) override {
        // The width leaves exactly the side insets that insetForSection returns, so there is no
        // room for a second card in a row. With a scaled inset of 16 on a screen 390 wide, a card
        // is 390 - 32 = 358 wide.
        return QSizeF(screenWidth() - scaledToWidth(2 * kHistoryList.sideInset), scaledToWidth(kHistoryList.cardHeight));
    }
    std::optional<kit::Insets> insetForSection(kit::CollectionView*, kit::CollectionViewLayout*, int) override {
        const double side = scaledToWidth(kHistoryList.sideInset);
        return kit::Insets{scaledToWidth(kHistoryList.topInset), side, side, side};
    }
    std::optional<double> minimumLineSpacing(kit::CollectionView*, kit::CollectionViewLayout*, int) override {
        return scaledToWidth(kHistoryList.lineSpacing);
    }
    std::optional<double> minimumInteritemSpacing(kit::CollectionView*, kit::CollectionViewLayout*, int) override {
        return scaledToWidth(kHistoryList.itemSpacing);
    }
    void didSelectItem(kit::CollectionView*, kit::IndexPath path) override { screen->selectRow(path.item()); }
    void scrollViewDidScroll(kit::ScrollView* view) override {
        if (screen->listViewDidScrollCallback) screen->listViewDidScrollCallback(view);
    }
};

BVPSHistoryViewController::BVPSHistoryViewController(QObject* parent)
    : BVBaseCollectionController<BVPSHistoryViewModel>(parent), d(std::make_unique<Private>()) {
    d->screen = this;
}

BVPSHistoryViewController::~BVPSHistoryViewController() {
    // Private goes away with the controller, so a list that outlives it must not keep calling into
    // it. The pointer is null if setupUI never ran or the list is already gone.
    if (d->list) {
        d->list->setDataSource(nullptr);
        d->list->setCollectionDelegate(nullptr);
    }
}

rx::Observable<BVDetailTimeRange> BVPSHistoryViewController::queryTime() const { return d->queryTime.asObservable(); }
rx::Observable<std::pair<QString, QString>> BVPSHistoryViewController::queryOrder() const { return d->queryOrder.asObservable(); }
rx::Observable<QString> BVPSHistoryViewController::queryBreed() const { return d->queryBreed.asObservable(); }
BVPSHistoryHeaderView* BVPSHistoryViewController::headerView() const { return d->headerView; }
BVPSHistoryTimeFilterView* BVPSHistoryViewController::timeFilter() const { return d->timeFilter; }
BVPSHistoryOrderFilterView* BVPSHistoryViewController::orderFilter() const { return d->orderFilter; }
BVDetailBreedFilterView* BVPSHistoryViewController::breedFilter() const { return d->breedFilter; }
BVRecordFilterState* BVPSHistoryViewController::currentState() const { return d->filters.currentState(); }
const QList<BVPSPositionItemModel>& BVPSHistoryViewController::listData() const { return d->listData; }

void BVPSHistoryViewController::setupUI() {
    xNavBar()->setHidden(true);
    setEmptyOffset(-scaledToWidth(kHistoryList.emptyRise));
    kit::CollectionView* list = collectionView();
    d->list = list;
    list->registerCell<BVPSHistoryCell>(kCancelledCellId);
    list->registerCell<BVPSHistoryOverCell>(kClosedCellId);
    list->setDataSource(d.get());
    list->setCollectionDelegate(d.get());
    kit::Insets insets = list->contentInset();
    // Only the bottom inset is replaced, the other sides keep what the list had. It lets the last
    // card scroll clear of the tab bar.
    insets.bottom = tabBarTotalHeight() + scaledToWidth(kHistoryList.bottomExtra);
    list->setContentInset(insets);
    view()->addSubview(list);

    d->timeFilter = new BVPSHistoryTimeFilterView;
    d->orderFilter = new BVPSHistoryOrderFilterView;
    d->breedFilter = new BVDetailBreedFilterView(std::make_shared<BVPSHistoryBreedFilterViewModel>());
    d->shadeView = new kit::View;
    kit::themeBackgroundColor(d->shadeView, GlobalPicker::themeBackgroundPage());
    d->headerView = new BVPSHistoryHeaderView;
    d->headerView->delegate = this;
    // The order sets what covers what. The panels lie over the list, and the shade and the bar lie
    // over the panels. The shade has the page's colour and the bar's frame, so it fills the
    // corners that the bar's rounding leaves open.
    for (kit::View* part : std::initializer_list<kit::View*>{d->timeFilter, d->orderFilter, d->breedFilter, d->shadeView, d->headerView})
        view()->addSubview(part);

    auto* press = new kit::LongPressGestureRecognizer;
    QPointer<BVPSHistoryViewController> weak(this);
    press->addAction([weak](kit::GestureRecognizer* recognizer) {
        // The action can run again as the press goes on, so only the Began state opens the menu. A
        // press that hits no item yields no path and does nothing.
        if (!weak || recognizer->state() != kit::GestureRecognizer::State::Began) return;
        kit::CollectionView* list = weak->collectionView();
        if (const auto path = list->indexPathForItem(recognizer->location(list) + list->contentOffset())) weak->showRowMenu(path->item());
    });
    list->addGestureRecognizer(press);

    // Closing goes through the same toggle as a tap on the bar's button, so a panel has to call
    // this while it is open; toggling a closed panel would open it. The bar is told afterwards and
    // gets the title to show. The other two panels follow the same pattern.
    d->timeFilter->hideSelf = [weak](const QString& title) {
        if (!weak) return;
        weak->toggleTimeFilter(true);
        weak->d->headerView->panelClosed(weak->d->headerView->timeButton(), title);
    };
    // The subject has two readers: the view model, which loads with the new range, and the owner,
    // through queryTime().
    d->timeFilter->timeConfig = [weak](const BVDetailTimeRange& range) {
        if (weak) weak->d->queryTime.onNext(range);
    };
    d->orderFilter->hideSelf = [weak](const QString& title) {
        if (!weak) return;
        weak->toggleOrderFilter(true);
        weak->d->headerView->panelClosed(weak->d->headerView->orderButton(), title);
    };
    d->orderFilter->orderConfig = [weak](const QString& status, const QString& side) {
        if (weak) weak->d->queryOrder.onNext({status, side});
    };
    d->breedFilter->hideSelf = [weak](const QString& title) {
        if (!weak) return;
        weak->toggleBreedFilter(true);
        weak->d->headerView->updateBreedButton(false, title);
    };
    d->breedFilter->productConfig = [weak](const QString& futureId) {
        if (weak) weak->d->queryBreed.onNext(futureId);
    };
}

void BVPSHistoryViewController::viewDidLoad() {
    BVBaseCollectionController<BVPSHistoryViewModel>::viewDidLoad();
    rx::DisposeBag& bag = objectDisposeBag(this);
    QPointer<BVPSHistoryViewController> weak(this);
    sys::NotificationCenter& center = sys::NotificationCenter::defaultCenter();
    // A completed close asks for the first page again. The colour switch below only redraws the
    // cells from the stored list and sends no request.
    center.addObserver(BVNotificationName::singleCloseComplete, [weak](const sys::Notification&) {
        if (weak) weak->d->otherRefresh.onNext(rx::Unit());
    }, bag);
    center.addObserver(BVNotificationName::switchTradeColor, [weak](const sys::Notification&) {
        if (weak) weak->collectionView()->reloadData();
    }, bag);
    bindViewModel();
}

void BVPSHistoryViewController::viewDidLayoutSubviews() {
    BVBaseCollectionController<BVPSHistoryViewModel>::viewDidLayoutSubviews();
    const QRectF bounds = view()->bounds();
    const HistoryListStyle& k = kHistoryList;
    // At a scale of 1 on a page of 390 by 700, the bar is 358 by 32 at x 16, the list starts at 40
    // with a height of 660, and the panels start at 32 with a height of 668. The floor at zero
    // prevents negative heights while the page is shorter than these offsets.
    const double listTop = scaledToWidth(k.listTop), barHeight = scaledToWidth(k.barHeight);
    collectionView()->setFrame({0, listTop, bounds.width(), std::max(0.0, bounds.height() - listTop)});
    const QRectF bar{scaledToWidth(k.barInset), 0, bounds.width() - scaledToWidth(2 * k.barInset), barHeight};
    d->shadeView->setFrame(bar);
    d->headerView->setFrame(bar);
    for (BVRecordFilterState* panel : std::initializer_list<BVRecordFilterState*>{d->timeFilter, d->orderFilter, d->breedFilter})
        panel->setFrame({0, barHeight, bounds.width(), std::max(0.0, bounds.height() - barHeight)});
}

// The page handles its search field's keyboard itself: the app-wide keyboard manager is off while
// it is shown, and on again once it goes, after the editing has ended.
void BVPSHistoryViewController::viewWillAppear(bool animated) {
    BVBaseCollectionController<BVPSHistoryViewModel>::viewWillAppear(animated);
    kit::KeyboardManager::shared().setEnabled(false);
}

void BVPSHistoryViewController::viewWillDisappear(bool animated) {
    BVBaseCollectionController<BVPSHistoryViewModel>::viewWillDisappear(animated);
    kit::KeyboardManager::resignFirstResponder();
    // This does not go through toggle, so leaving the page neither calls constrainToTop nor moves
    // the list.
    d->filters.closeAll();
    d->headerView->closeAll();
    kit::KeyboardManager::shared().setEnabled(true);
}

void BVPSHistoryViewController::bindViewModel() {
    BVPSHistoryViewModel& vm = viewModel();
    // Without a stream from the owner, a subject that nothing feeds takes its place, so the view
    // model has an input to merge either way. The choice is made once, here; setting
    // resetHistoryList later has no effect.
    rx::Observable<QList<BVPSPositionItemModel>> resets =
        resetHistoryList ? *resetHistoryList : rx::PublishSubject<QList<BVPSPositionItemModel>>().asObservable();
    // The inputs are matched by position to the fields of PSHistoryInput. otherRefresh,
    // reloadTrigger and getData have the same type, so swapping them would still compile.
    const auto output = vm.transform({d->deleteItem.asObservable(), d->otherRefresh.asObservable(), reloadTrigger.asObservable(),
                                      d->getData.asObservable(), resets, d->queryTime.asObservable(),
                                      d->queryOrder.asObservable(), d->queryBreed.asObservable()});
    rx::DisposeBag& bag = objectDisposeBag(this);
    QPointer<BVPSHistoryViewController> weak(this);
    output.moveTop.subscribe([weak](const rx::Unit&) {
        if (weak) weak->collectionView()->setContentOffset({0, 0});
    }).disposed(bag);
    output.list.subscribe([weak](const QList<BVPSPositionItemModel>& list) {
        if (!weak) return;
        // Stored before the reload, because the reload takes its count and rows from listData. The
        // empty notice follows last, when the list has its new content.
        weak->d->listData = list;
        weak->collectionView()->reloadData();
        kit::EmptyState::of(weak->collectionView())->reload();
    }).disposed(bag);
    BVProgressHUD::loadingBinder(vm.queryLoading.asObservable()).disposed(bag);
    // Asks for the first page. This has to stay after transform and the subscriptions above: a
    // publish subject drops what it is sent while nobody listens, and the page would stay empty.
    d->getData.onNext(rx::Unit());
}

void BVPSHistoryViewController::toggleTimeFilter(bool animated) { toggle(d->timeFilter, animated); }
void BVPSHistoryViewController::toggleOrderFilter(bool animated) { toggle(d->orderFilter, animated); }
void BVPSHistoryViewController::toggleBreedFilter(bool animated) { toggle(d->breedFilter, animated); }

// One panel open at most: the same panel closes, another replaces it without animation.
void BVPSHistoryViewController::toggle(BVRecordFilterState* panel, bool animated) {
    // When the switch reports false, the owner is not told and the list stays where it is.
    if (!d->filters.toggle(panel, animated)) return;
    if (constrainToTop) constrainToTop();
    collectionView()->setContentOffset({0, 1});
}

kit::ContextMenuOverlay* BVPSHistoryViewController::showRowMenu(int index) {
    // Closed positions and indexes outside the list get no menu, and the caller gets null. An
    // index can be out of date if the list was replaced since it was taken.
    if (index < 0 || index >= d->listData.size() || d->listData.at(index).status != QLatin1String("-1")) return nullptr;
    // The id is copied into the action, so the delete still names the pressed record if a new list
    // arrives while the menu is open and the rows shift.
    const QString id = d->listData.at(index).id;
    kit::ContextMenuConfiguration menu;
    QPointer<BVPSHistoryViewController> weak(this);
    menu.actions.push_back({sys::localized(QStringLiteral("删除")), true, [weak, id] {
                                if (weak) weak->d->deleteItem.onNext(id);
                            }, QStringLiteral("trash")});
    return kit::ContextMenuOverlay::show(view()->rootView(), collectionView()->cellForItem(kit::IndexPath(0, index)), menu);
}

void BVPSHistoryViewController::selectRow(int index) {
    if (index < 0 || index >= d->listData.size()) return;
    // The order number is percent-encoded so that reserved characters stay inside the parameter:
    // "A&B" is sent as "A%26B" instead of ending the value after "A".
    const QString route = QStringLiteral("bv://position/history/detail?a=")
        + QString::fromUtf8(QUrl::toPercentEncoding(d->listData.at(index).ordersn));
    BVURLNavigator::shared().open(route, navigationController());
}

#include "moc_BVPSHistoryViewController.cpp"
