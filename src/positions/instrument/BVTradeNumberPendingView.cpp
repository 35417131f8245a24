/*
 * Shows one instrument's pending orders as a list of cards and turns taps on them into actions.
 * The owner sends a quote code into quoteCodeSubject; the view model answers with lists, which
 * replace the rows and reload the collection. Edit and delete taps go the other way, as order ids
 * through two subjects into the same view model, and an edit comes back as a context for the edit
 * screen. Private acts as data source, layout delegate, empty-state source and cell delegate at
 * once, so it must be detached from the collection before it is freed. The place, fold-out or
 * sheet page, decides insets, colours and what a tap does.
 */
#include "positions/instrument/BVTradeNumberPendingView.h"

#include "base/collection/RightToLeftFlowLayout.h"
#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/model/BVHasDisposeBag.h"
#include "base/display/ScreenMetrics.h"
#include "base/screen/OwningViewController.h"
#include "foundation/models/trade/BVPSPositionItemModel.h"
#include "foundation/routing/BVURLNavigator.h"
#include "foundation/stores/BVPositionsStore.h"
#include "kit/collection/CollectionView.h"
#include "kit/collection/CollectionViewDataSource.h"
#include "kit/collection/CollectionViewFlowLayout.h"
#include "kit/controller/NavigationController.h"
#include "kit/controller/ViewController.h"
#include "kit/empty/EmptyState.h"
#include "kit/image/Image.h"
#include "kit/scroll/ScrollView.h"
#include "kit/theme/Theme.h"
#include "positions/pending/BVEntrustOrderCell.h"
#include "positions/pending/BVEntrustOrderEditViewController.h"
#include "rx/Rx.h"
#include "sys/Localization.h"
#include "shared/bottombar/BVTradeNumberPendingViewModel.h"
#include "foundation/palette/StateColors.h"
#include "foundation/palette/SurfaceColors.h"

#include <QPointer>
#include <QUrl>

namespace {

// Design lengths of the pending orders' list, scaled to the screen width where used.
struct PendingNumberListStyle {
    double cardHeight = 126;
    double topInset = 6;
    double sideInset = Design::sideInset; // the cards from the list's sides, and under the last card
    double lineSpacing = 12;
    double sheetItemSpacing = 16;  // between cards side by side, on the sheet's page
    double sheetEmptyFont = Design::bodyFont;
    double foldOutEmptyFont = Design::captionFont;
};
constexpr PendingNumberListStyle kPendingNumberList{};

// Unscaled: the empty notice's offset and the gap between its picture and its title, on the sheet's
// page and in the fold-out.
constexpr double kPendingSheetEmptyOffset = -90;
constexpr double kPendingSheetEmptySpacing = 12;
constexpr double kPendingFoldOutEmptySpacing = 6;

const QString kPendingCellId = QStringLiteral("PendingCell");

} // namespace

struct BVTradeNumberPendingView::Private : kit::CollectionViewDataSource,
                                           kit::CollectionViewDelegateFlowLayout,
                                           kit::EmptyStateSource,
                                           BVEntrustOrderCellDelegate {
    // Not owned. The view holds this struct through its unique_ptr, so the pointer stays valid as
    // long as the struct lives.
    BVTradeNumberPendingView* view = nullptr;
    std::shared_ptr<BVTradeNumberPendingViewModel> viewModel;
    kit::CollectionView* collection = nullptr;
    // The one list that the item count, the cells, the empty notice and selectCard() read. It is
    // replaced as a whole by the view model's list, just before the collection reloads.
    QList<BVPSPositionItemModel> rows;
    // Both carry order ids, not row numbers, from the cards into the view model's transform().
    rx::PublishSubject<QString> editTrigger, deleteTrigger;

    BVTradeNumberPendingPlace place = BVTradeNumberPendingPlace::foldOut;
    bool onSheet() const { return place == BVTradeNumberPendingPlace::sheetPage; }

    int numberOfItems(kit::CollectionView*, int) override { return int(rows.size()); }
    kit::CollectionViewCell* cellForItem(kit::CollectionView* list, kit::IndexPath path) override {
        // The cast relies on the constructor registering BVEntrustOrderCell under this same id;
        // registering another type there would make it invalid.
        auto* cell = static_cast<BVEntrustOrderCell*>(list->dequeueReusableCell(kPendingCellId, path));
        cell->delegate = this;
        cell->tag = path.item();
        // On the sheet's page the cell keeps whatever background it has; in the fold-out the card
        // needs a colour different from the bar colour behind the list.
        if (!onSheet()) kit::themeBackgroundColor(cell, GlobalPicker::themeBackgroundPage());
        // A path past the end of rows leaves the cell as it was dequeued instead of reading
        // outside the list.
        if (path.item() < rows.size()) cell->configure(rows.at(path.item()));
        return cell;
    }
    // The card needs 126 for its three lines; shorter, its order number runs into its lots line.
    std::optional<QSizeF> sizeForItem(kit::CollectionView*, kit::CollectionViewLayout*, kit::IndexPath) override {
        // The width is taken from the screen and not from the list's bounds, so the list is
        // expected to span the whole screen.
        return QSizeF(screenWidth() - scaledToWidth(2 * kPendingNumberList.sideInset), scaledToWidth(kPendingNumberList.cardHeight));
    }
    std::optional<kit::Insets> insetForSection(kit::CollectionView*, kit::CollectionViewLayout*, int) override {
        const double side = scaledToWidth(kPendingNumberList.sideInset);
        // The sheet's page is laid out to reach down through the safe area, so its last card needs
        // that much more room to scroll clear of it. The fold-out adds nothing.
        const double bottom = side + (onSheet() ? bottomSafeAreaInset() : 0);
        return kit::Insets{scaledToWidth(kPendingNumberList.topInset), side, bottom, side};
    }
    std::optional<double> minimumLineSpacing(kit::CollectionView*, kit::CollectionViewLayout*, int) override {
        return scaledToWidth(kPendingNumberList.lineSpacing);
    }
    std::optional<double> minimumInteritemSpacing(kit::CollectionView*, kit::CollectionViewLayout*, int) override {
        return onSheet() ? scaledToWidth(kPendingNumberList.sheetItemSpacing) : 0;
    }
    void didSelectItem(kit::CollectionView*, kit::IndexPath path) override { view->selectCard(path.item()); }
    kit::AttributedText emptyTitle(kit::ScrollView*) override {
        kit::TextAttributes attributes;
        attributes.font = appFont(scaledToWidth(onSheet() ? kPendingNumberList.sheetEmptyFont : kPendingNumberList.foldOutEmptyFont), kit::FontWeight::Medium);
        attributes.color = GlobalPicker::emptyTextGrey();
        return kit::AttributedText(sys::localized(QStringLiteral("当前无挂单")), attributes);
    }
    kit::Image emptyImage(kit::ScrollView*) override {
        return kit::Image::named(kit::Theme::index() == 0 ? QStringLiteral("bv_empty_lt") : QStringLiteral("bv_empty"));
    }
    double emptyVerticalOffset(kit::ScrollView*) override { return onSheet() ? kPendingSheetEmptyOffset : 0; }
    double emptySpacing(kit::ScrollView*) override { return onSheet() ? kPendingSheetEmptySpacing : kPendingFoldOutEmptySpacing; }
    // The cards name their order by id, so a list that changed since the tap cannot misdirect it.
    void entrustOrderCellDidTapEdit(int index) override {
        // The row number is turned into an id at the moment of the tap; a number outside the rows
        // sends nothing.
        if (index >= 0 && index < rows.size()) editTrigger.onNext(rows.at(index).id);
    }
    void entrustOrderCellDidConfirmDelete(int, const QString& orderId) override { deleteTrigger.onNext(orderId); }
};

BVTradeNumberPendingView::BVTradeNumberPendingView(QWidget* parent)
    : BVTradeNumberPendingView(std::make_shared<BVTradeNumberPendingViewModel>(), parent) {}

BVTradeNumberPendingView::BVTradeNumberPendingView(std::shared_ptr<BVTradeNumberPendingViewModel> viewModel, QWidget* parent,
                                                   BVTradeNumberPendingPlace place)
    : kit::View(parent), d(std::make_unique<Private>()) {
    // The back pointer, the view model and the place are set first: onSheet() already decides the
    // collection's colours and insets below, and bindViewModel() needs the view model.
    d->view = this;
    d->viewModel = std::move(viewModel);
    d->place = place;
    setBackgroundColor(Qt::transparent);
    d->collection = new kit::CollectionView(std::make_unique<RightToLeftFlowLayout>());
    kit::themeBackgroundColor(d->collection, d->onSheet() ? GlobalPicker::themeBackgroundPage()
                                                          : GlobalPicker::themeBackgroundBar());
    d->collection->setAlwaysBounceVertical(true);
    // In the fold-out the list's room is its own (see the positions list there).
    if (!d->onSheet()) d->collection->setContentInsetAdjustmentBehavior(kit::ContentInsetAdjustment::Never);
    d->collection->registerCell<BVEntrustOrderCell>(kPendingCellId);
    d->collection->setDataSource(d.get());
    d->collection->setCollectionDelegate(d.get());
    kit::EmptyState* empty = kit::EmptyState::of(d->collection);
    empty->setSource(d.get());
    // Counts the same rows that numberOfItems() reports, so the notice and the cards agree on when
    // the list is empty.
    empty->setItemCount([this] { return int(d->rows.size()); });
    addSubview(d->collection);
    // Comes last because the list's handler reloads d->collection, and a list delivered right on
    // subscribing must find it ready.
    bindViewModel();
}

BVTradeNumberPendingView::~BVTradeNumberPendingView() {
    // The collection holds plain pointers to d. As a member, d is freed before the base class is
    // torn down, so the collection can outlive it for a moment and must not call into it then.
    kit::EmptyState::of(d->collection)->setSource(nullptr);
    d->collection->setDataSource(nullptr);
    d->collection->setCollectionDelegate(nullptr);
}

kit::CollectionView* BVTradeNumberPendingView::collectionView() const { return d->collection; }

const QList<BVPSPositionItemModel>& BVTradeNumberPendingView::rows() const { return d->rows; }

void BVTradeNumberPendingView::bindViewModel() {
    // Takes the quote code, the ids to edit and the ids to delete, in that order. Deleting has no
    // output handled here; a changed order list arrives through out.list.
    const auto out = d->viewModel->transform({quoteCodeSubject.asObservable(), d->editTrigger.asObservable(), d->deleteTrigger.asObservable()});
    rx::DisposeBag& bag = objectDisposeBag(this);
    // The handlers look the view up through this pointer, which turns null when the view is
    // destroyed, so a late value is dropped.
    QPointer<BVTradeNumberPendingView> weak(this);
    bag.insert(out.list.drive([weak](const QList<BVPSPositionItemModel>& rows) {
        if (!weak) return;
        // The rows change before reloadData(), because the data source reads them while reloading.
        // The empty notice is refreshed last, from the new count.
        weak->d->rows = rows;
        weak->d->collection->reloadData();
        kit::EmptyState::of(weak->d->collection)->reload();
    }));
    bag.insert(out.pushEdit.subscribe([weak](const BVTradeNumberPendingViewModel::EditContext& context) {
        // The owner is looked up when the edit arrives, since the view may have been moved since
        // binding. Without a navigation controller the edit is dropped.
        kit::ViewController* owner = weak ? owningViewController(weak) : nullptr;
        if (!owner || !owner->navigationController()) return;
        auto* edit = new BVEntrustOrderEditViewController;
        // The order, its trade info and its margin levels are filled in before the push, so the
        // screen has them when it appears.
        edit->positionModel = context.order;
        edit->tradeInfoModel = context.info;
        edit->marginLevelModel = context.levels;
        owner->navigationController()->pushViewController(edit, true);
    }));
}

// The order is marked seen in the app-wide list (found by its id), then its detail opens, or on the
// sheet's page the order is handed to `orderClick`.
void BVTradeNumberPendingView::selectCard(int index) {
    if (index < 0 || index >= d->rows.size()) return;
    // A copy, not a reference: accept() below can lead to a new list being delivered, which
    // replaces d->rows while this method still needs the order.
    const BVPSPositionItemModel row = d->rows.at(index);
    BVPositionsStore& store = BVPositionsStore::shared();
    if (row.isNew == QLatin1String("1")) {
        // The store's list is copied, changed and accepted again, so that its observers hear of
        // it. With A and B both at "1", a tap on A publishes A at "0" and B still at "1". d->rows
        // is not touched here.
        QList<BVPSPositionItemModel> stored = store.entrustOrderList().value();
        for (BVPSPositionItemModel& order : stored)
            if (order.id == row.id) order.isNew = QStringLiteral("0");
        store.entrustOrderList().accept(stored);
    }
    // The order is already marked seen by now, so that happens even when no orderClick is set.
    if (d->onSheet()) {
        if (orderClick) orderClick(row);
        return;
    }
    kit::ViewController* owner = owningViewController(this);
    if (!owner || !owner->navigationController()) return;
    // The order number is percent-encoded so that its characters cannot end or split the query:
    // "A&1" travels as "A%261".
    BVURLNavigator::shared().open(QStringLiteral("bv://pending/order/detail?a=") + QString::fromUtf8(QUrl::toPercentEncoding(row.ordersn)),
                                  owner->navigationController());
}

void BVTradeNumberPendingView::layoutSubviews() { d->collection->setFrame(bounds()); }

#include "moc_BVTradeNumberPendingView.cpp"
