/*
 * Shows the pending orders as a list of cards and turns taps on them into edits, deletions and a
 * details route. The collection view reads its rows from `dataSource`, which the view model's
 * `list` output replaces before it asks for a reload. Taps go the other way: the cards call their
 * delegate, which feeds the two subjects given to `transform`. An edit tap comes back as the
 * records for the edit screen, which is then pushed.
 */
#include "positions/pending/BVEntrustOrderViewController.h"

#include "base/model/BVHasDisposeBag.h"
#include "base/progress/BVProgressHUD.h"
#include "base/navbar/BaseNavigationBar.h"
#include "base/display/ScreenMetrics.h"
#include "foundation/keys/BVNotificationName.h"
#include "foundation/routing/BVURLNavigator.h"
#include "foundation/stores/BVPositionsStore.h"
#include "kit/text/Label.h"
#include "kit/collection/CollectionView.h"
#include "kit/collection/CollectionViewDataSource.h"
#include "kit/collection/CollectionViewFlowLayout.h"
#include "kit/controller/NavigationController.h"
#include "kit/empty/EmptyState.h"
#include "kit/theme/Theme.h"
#include "positions/pending/BVEntrustOrderCell.h"
#include "positions/pending/BVEntrustOrderEditViewController.h"
#include "positions/pending/BVEntrustOrderViewModel.h"
#include "positions/list/BVPSCardList.h"
#include "positions/list/BVPositionStateViews.h"
#include "rx/Rx.h"
#include "sys/Localization.h"
#include "sys/NotificationCenter.h"
#include "base/model/ActivityIndicator.h"

#include <QPointer>
#include <QUrl>

namespace {

// Design lengths of the pending orders' cards, scaled to the screen width where used.
struct EntrustOrderListStyle {
    double cardHeight = 126;
    double lineSpacing = 12;
};
constexpr EntrustOrderListStyle kEntrustOrderList{};

// Unscaled: the empty view's height short of the screen's, besides the navigation bar's.
constexpr double kEntrustEmptyHeightTrim = 56;

// Registration in collectionView() and the dequeue in cellForItem must share this id, since the
// cast there relies on the class registered under it.
const QString kEntrustCellId = QStringLiteral("OrderCell");

} // namespace

// One object serves both as the collection view's source of rows and as the delegate of its cards.
struct BVEntrustOrderViewController::Private : BVPSCardList, BVEntrustOrderCellDelegate {
    std::unique_ptr<BVEntrustOrderViewModel> viewModel;
    // Not owned: the store comes from the services and has to outlive this screen.
    BVPositionsStore* positions = nullptr;
    QList<BVPSPositionItemModel> dataSource;
    rx::PublishSubject<int> editTrigger;
    rx::PublishSubject<QString> deleteTrigger;

    int numberOfItems(kit::CollectionView*, int) override { return int(dataSource.size()); }
    kit::CollectionViewCell* cellForItem(kit::CollectionView* view, kit::IndexPath path) override {
        auto* cell = static_cast<BVEntrustOrderCell*>(view->dequeueReusableCell(kEntrustCellId, path));
        // Set on every dequeue, since the cell may be new or reused from another row.
        cell->delegate = this;
        cell->tag = path.item();
        // An index outside the current rows still yields a cell, just not a freshly filled one.
        if (path.item() >= 0 && path.item() < dataSource.size()) cell->configure(dataSource.at(path.item()));
        return cell;
    }
    std::optional<QSizeF> sizeForItem(kit::CollectionView*, kit::CollectionViewLayout*, kit::IndexPath) override {
        return QSizeF(cardWidth(), scaledToWidth(kEntrustOrderList.cardHeight));
    }
    std::optional<double> minimumLineSpacing(kit::CollectionView*, kit::CollectionViewLayout*, int) override {
        return scaledToWidth(kEntrustOrderList.lineSpacing);
    }
    kit::View* emptyCustomView(kit::ScrollView*) override {
        auto* empty = new BVPositionEmptyView;
        empty->tipLabel()->setText(sys::localized(QStringLiteral("当前无挂单")));
        // On a screen 800 high with a navigation bar of 90, the height is 800 - 56 - 90 = 654.
        empty->setFrame({0, 0, cardWidth(), screenHeight() - kEntrustEmptyHeightTrim - navigationBarTotalHeight()});
        return empty;
    }
    // An edit names its card by position, a deletion by order id, so the row's place plays no part
    // in a deletion.
    void entrustOrderCellDidTapEdit(int index) override { editTrigger.onNext(index); }
    void entrustOrderCellDidConfirmDelete(int, const QString& orderId) override { deleteTrigger.onNext(orderId); }
};

BVEntrustOrderViewController::BVEntrustOrderViewController(QObject* parent)
    : BVEntrustOrderViewController(BVPositionsServices::live(), parent) {}

BVEntrustOrderViewController::BVEntrustOrderViewController(const BVPositionsServices& services, QObject* parent)
    : BVPSCardListScreen(parent), d(std::make_unique<Private>()) {
    d->screen = this;
    d->viewModel = std::make_unique<BVEntrustOrderViewModel>(services);
    d->positions = services.positions;
}

BVEntrustOrderViewController::~BVEntrustOrderViewController() = default;

BVEntrustOrderViewModel* BVEntrustOrderViewController::viewModel() const { return d->viewModel.get(); }

const QList<BVPSPositionItemModel>& BVEntrustOrderViewController::dataSource() const { return d->dataSource; }

// Made on first use; the cell class is registered in the same step, before a cell can be dequeued.
// The count is a lambda, so it follows `dataSource` as it changes.
kit::CollectionView* BVEntrustOrderViewController::collectionView() {
    if (!d->collection) {
        d->collectionView(tabBarTotalHeight(), [this] { return int(d->dataSource.size()); });
        d->collection->registerCell<BVEntrustOrderCell>(kEntrustCellId);
    }
    return d->collection;
}

void BVEntrustOrderViewController::viewDidLoad() {
    BVPSCardListScreen::viewDidLoad();
    QPointer<BVEntrustOrderViewController> weak(this);
    // Cards on screen keep the colours they were filled with, so a switch of trade colours fills
    // them again.
    sys::NotificationCenter::defaultCenter().addObserver(BVNotificationName::switchTradeColor, [weak](const sys::Notification&) {
        if (weak) weak->collectionView()->reloadData();
    }, objectDisposeBag(this));
}

void BVEntrustOrderViewController::viewDidLayoutSubviews() {
    BVPSCardListScreen::viewDidLayoutSubviews();
    // The empty view gets a fixed frame when it is made, so a layout pass asks for it again.
    kit::EmptyState::of(collectionView())->reload();
}

void BVEntrustOrderViewController::bindViewModel() {
    const auto output = d->viewModel->transform({d->editTrigger.asObservable(), d->deleteTrigger.asObservable()});
    rx::DisposeBag& bag = objectDisposeBag(this);
    QPointer<BVEntrustOrderViewController> weak(this);
    output.list.subscribe([weak](const QList<BVPSPositionItemModel>& list) {
        if (!weak) return;
        // Stored before the reload, because the item count and the cells are read from here.
        weak->d->dataSource = list;
        weak->collectionView()->reloadData();
        kit::EmptyState::of(weak->collectionView())->reload();
    }).disposed(bag);
    output.reloadData.subscribe([weak](const rx::Unit&) {
        if (weak) weak->collectionView()->reloadData();
    }).disposed(bag);
    // Only the card on screen is refilled; the rows themselves come with `list`.
    output.updateItemCell.subscribe([weak](const BVEntrustOrderViewModel::Update& update) {
        if (!weak || update.index < 0 || update.index >= weak->d->dataSource.size()) return;
        // A row with no card on screen gives null and the update is dropped. `dataSource` keeps
        // its own row, so a later reload shows what `list` last brought.
        if (auto* card = dynamic_cast<BVEntrustOrderCell*>(weak->collectionView()->cellForItem(kit::IndexPath(0, update.index))))
            card->configure(update.row);
    }).disposed(bag);
    output.pushEdit.subscribe([weak](const BVEntrustOrderViewModel::EditData& data) {
        // Checked before the edit screen is created, so none is left without an owner.
        if (!weak || !weak->navigationController()) return;
        auto* edit = new BVEntrustOrderEditViewController;
        // The three records go in before the push, which may load the view that reads them.
        // `callback` stays unset: after a save the edit view model reloads the pending orders into
        // the store itself.
        edit->positionModel = data.order;
        edit->tradeInfoModel = data.tradeInfo;
        edit->marginLevelModel = data.marginLevel;
        weak->navigationController()->pushViewController(edit, true);
    }).disposed(bag);
    BVProgressHUD::loadingBinder(d->viewModel->hudLoading.asObservable()).disposed(bag);
}

void BVEntrustOrderViewController::selectCard(int index) {
    if (index < 0 || index >= d->dataSource.size()) return;
    // A copy, not a reference: accepting the stored list below may replace `dataSource` while the
    // row is still needed for the route.
    const BVPSPositionItemModel row = d->dataSource.at(index);
    if (row.isNew == QLatin1String("1")) {
        QList<BVPSPositionItemModel> stored = d->positions->entrustOrderList().value();
        // The store's list is bounded separately, as it may be shorter than the rows shown. The
        // changed copy is accepted back as a whole, so the store's observers hear of it.
        if (index < stored.size()) {
            stored[index].isNew = QStringLiteral("0");
            d->positions->entrustOrderList().accept(stored);
        }
    }
    // Encoding keeps the order number a single query value: "A&1" becomes "A%261" instead of
    // starting a second parameter.
    const QString route = QStringLiteral("bv://pending/order/detail?a=") + QString::fromUtf8(QUrl::toPercentEncoding(row.ordersn));
    BVURLNavigator::shared().open(route, navigationController());
}

#include "moc_BVEntrustOrderViewController.cpp"
