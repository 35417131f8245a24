/*
 * Shows one of three voucher lists, picked by selectIndex, and keeps it in step with its view
 * model. viewDidLoad builds the collection, subscribes to the model's outputs and then sends the
 * first request; a list that arrives replaces d->list, after which the collection and the empty
 * state are reloaded from it. The Private object answers both of them, as data source, layout
 * delegate and source of the empty state. selectIndex has to be set before the view loads, because
 * the request is built from it there, and it also decides the cell class and whether a tap does
 * anything.
 */
#include "home/vouchers/BVGiftCouponsSubViewController.h"

#include "base/collection/RightToLeftFlowLayout.h"
#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/model/BVHasDisposeBag.h"
#include "base/progress/BVLoading.h"
#include "base/display/ScreenMetrics.h"
#include "base/refresh/BVRefreshHeader.h"
#include "base/screen/BVDetailViews.h"
#include "foundation/routing/BVURLNavigator.h"
#include "home/vouchers/BVCouponCardCell.h"
#include "home/vouchers/BVExpiredCouponCell.h"
#include "home/vouchers/BVPendingCouponCell.h"
#include "home/vouchers/BVUsedCouponCell.h"
#include "home/vouchers/BVGiftCouponsViewModel.h"
#include "kit/collection/CollectionView.h"
#include "kit/collection/CollectionViewDataSource.h"
#include "kit/collection/CollectionViewFlowLayout.h"
#include "kit/controller/NavigationController.h"
#include "kit/View.h"
#include "kit/empty/EmptyState.h"
#include "kit/image/Image.h"
#include "kit/theme/Theme.h"
#include "rx/Rx.h"
#include "sys/Localization.h"
#include "base/model/ActivityIndicator.h"
#include "foundation/palette/StateColors.h"
#include "foundation/palette/SurfaceColors.h"

#include <QPointer>

namespace {

// Design lengths of a voucher list, scaled to the screen width where used.
struct GiftCouponListStyle {
    double cardWidthTrim = 32; // the cards narrower than the screen
    double cardHeight = 101;
    double side = 14;          // the section's side insets
    double cardGap = 12;
    double emptyFont = Design::bodyFont;
    double emptyRise = 60;     // the empty state above the centre
};
constexpr GiftCouponListStyle kGiftCouponList{};

// Indexed by selectIndex: 0 pending, 1 used, 2 expired. viewDidLoad registers the cell classes
// under the same entries, so the order must match there.
const QString kCouponCellIds[] = {QStringLiteral("PendingCouponCell"), QStringLiteral("UsedCouponCell"), QStringLiteral("ExpiredCouponCell")};
}

// Handed out as a raw pointer to the collection and the empty state, which is why the page's
// destructor takes it back. The page pointer is a plain back reference, set by the page's
// constructor.
struct BVGiftCouponsSubViewController::Private : kit::CollectionViewDataSource, kit::CollectionViewDelegateFlowLayout, kit::EmptyStateSource {
    BVGiftCouponsSubViewController* page = nullptr;
    std::shared_ptr<BVGiftCouponsViewModel> viewModel = std::make_shared<BVGiftCouponsViewModel>();
    QPointer<kit::CollectionView> collection;
    BVRefreshHeader* header = nullptr;
    QList<BVDepositCouponsItemModel> list;
    // No view has a negative width, so the first layout pass counts as a change.
    double laidOutWidth = -1;

    int numberOfItems(kit::CollectionView*, int) override { return int(list.size()); }
    kit::CollectionViewCell* cellForItem(kit::CollectionView* view, kit::IndexPath path) override {
        // Keeps the index within the three identifiers; any other value gets a bare cell without
        // voucher content.
        if (page->selectIndex < 0 || page->selectIndex > 2) return view->dequeueReusableCell(QStringLiteral("Plain"), path);
        // The cast is unchecked: a class registered under these identifiers must derive from
        // BVCouponCardCell.
        auto* cell = static_cast<BVCouponCardCell*>(view->dequeueReusableCell(kCouponCellIds[page->selectIndex], path));
        if (path.item() < list.size()) cell->configure(list.at(path.item()));
        return cell;
    }
    std::optional<QSizeF> sizeForItem(kit::CollectionView*, kit::CollectionViewLayout*, kit::IndexPath) override {
        // Sized from the screen, not from the view. On a screen 375 wide with a scale of 1 the
        // card is 343, while the insets of 14 leave 347, so one card fits in a row.
        return QSizeF(screenWidth() - scaledToWidth(kGiftCouponList.cardWidthTrim), scaledToWidth(kGiftCouponList.cardHeight));
    }
    std::optional<kit::Insets> insetForSection(kit::CollectionView*, kit::CollectionViewLayout*, int) override {
        return kit::Insets{0, scaledToWidth(kGiftCouponList.side), 0, scaledToWidth(kGiftCouponList.side)};
    }
    std::optional<double> minimumLineSpacing(kit::CollectionView*, kit::CollectionViewLayout*, int) override { return scaledToWidth(kGiftCouponList.cardGap); }
    std::optional<double> minimumInteritemSpacing(kit::CollectionView*, kit::CollectionViewLayout*, int) override { return 0; }
    void didSelectItem(kit::CollectionView*, kit::IndexPath path) override { page->selectVoucher(path.item()); }

    kit::AttributedText emptyTitle(kit::ScrollView*) override {
        kit::TextAttributes attributes;
        attributes.font = appFont(scaledToWidth(kGiftCouponList.emptyFont), kit::FontWeight::Medium);
        attributes.color = GlobalPicker::emptyTextGrey();
        return kit::AttributedText(sys::localized(QStringLiteral("暂无数据")), attributes);
    }
    kit::Image emptyImage(kit::ScrollView*) override {
        return kit::Image::named(kit::Theme::index() == 0 ? QStringLiteral("empty_lt") : QStringLiteral("empty"));
    }
    double emptyVerticalOffset(kit::ScrollView*) override { return -scaledToWidth(kGiftCouponList.emptyRise); }
};

BVGiftCouponsSubViewController::BVGiftCouponsSubViewController(QObject* parent) : kit::ViewController(parent), d(std::make_unique<Private>()) {
    d->page = this;
}

// d is freed before the base class is torn down, while the collection may still be alive, so the
// pointers to it are cleared first. The QPointer is null if the collection has already gone.
BVGiftCouponsSubViewController::~BVGiftCouponsSubViewController() {
    if (d->collection) {
        d->collection->setCollectionDelegate(nullptr);
        d->collection->setDataSource(nullptr);
        if (kit::EmptyState* empty = kit::EmptyState::of(d->collection)) empty->setSource(nullptr);
    }
}

kit::CollectionView* BVGiftCouponsSubViewController::collectionView() const { return d->collection; }
const QList<BVDepositCouponsItemModel>& BVGiftCouponsSubViewController::list() const { return d->list; }
BVGiftCouponsViewModel& BVGiftCouponsSubViewController::viewModel() const { return *d->viewModel; }

QString BVGiftCouponsSubViewController::orderRoute(const BVDepositCouponsItemModel& voucher) {
    QString route = QStringLiteral("bv://position/history/detail");
    if (voucher.orderStatus == QLatin1String("1")) route = QStringLiteral("bv://position/order/detail");
    else if (voucher.orderStatus == QLatin1String("2")) route = QStringLiteral("bv://pending/order/detail");
    return route + QStringLiteral("?a=") + voucher.ordersn;
}

// Taps count in the used list alone; in the other lists, and for an index outside the list,
// nothing opens.
void BVGiftCouponsSubViewController::selectVoucher(int index) {
    if (selectIndex != 1 || index < 0 || index >= d->list.size()) return;
    appNavigator().open(orderRoute(d->list.at(index)), navigationController());
}

void BVGiftCouponsSubViewController::viewDidLoad() {
    kit::themeBackgroundColor(view(), GlobalPicker::themeBackgroundPage());
    auto* collection = new kit::CollectionView(std::make_unique<RightToLeftFlowLayout>());
    d->collection = collection;
    collection->setBackgroundColor(Qt::transparent);
    collection->setAlwaysBounceVertical(true);
    // Registered before the data source is set, so a cell asked for from then on finds its class.
    collection->registerCell<BVPendingCouponCell>(kCouponCellIds[0]);
    collection->registerCell<BVUsedCouponCell>(kCouponCellIds[1]);
    collection->registerCell<BVExpiredCouponCell>(kCouponCellIds[2]);
    collection->registerCell<kit::CollectionViewCell>(QStringLiteral("Plain"));
    collection->setDataSource(d.get());
    collection->setCollectionDelegate(d.get());
    kit::EmptyState* empty = kit::EmptyState::of(collection);
    empty->setSource(d.get());
    empty->setItemCount([p = d.get()] { return int(p->list.size()); });
    // The empty picture is the theme's: a switch redraws it.
    kit::Theme::bind(collection, QStringLiteral("emptyImage"), [empty](int) {
        if (empty->isShown()) empty->reload();
    });
    d->header = new BVRefreshHeader;
    d->header->attach(collection);
    view()->addSubview(collection);

    BVGiftCouponsViewModel& vm = *d->viewModel;
    rx::PublishSubject<rx::Unit> getData;
    // The index is turned into text once, here; a later change of selectIndex does not alter the
    // string already passed.
    const auto output = vm.transform({QString::number(selectIndex), getData.asObservable()});
    rx::DisposeBag& bag = objectDisposeBag(this);
    QPointer<BVGiftCouponsSubViewController> weak(this);
    output.list.subscribe([weak](const QList<BVDepositCouponsItemModel>& list) {
        if (!weak) return;
        // Stored before the reloads, since the item count, the cells and the empty state's count
        // all read d->list.
        weak->d->list = list;
        weak->d->collection->reloadData();
        kit::EmptyState::of(weak->d->collection)->reload();
    }).disposed(bag);
    vm.loading.asObservable().subscribe([weak](bool loading) {
        if (weak) BVLoading::loadingBinder(weak->view(), loading);
    }).disposed(bag);
    bindPullToRefresh(this, vm, d->header);
    // Sent last: a publish subject does not replay, so a request sent before the subscriptions
    // above could go unheard.
    getData.onNext(rx::Unit());
}

void BVGiftCouponsSubViewController::viewDidLayoutSubviews() {
    const QRectF b = view()->bounds();
    d->collection->setFrame(b);
    // A new width needs fresh item sizes and newly laid out cells; a pass that changes the height
    // alone just resizes the collection.
    if (b.width() != d->laidOutWidth) {
        d->laidOutWidth = b.width();
        d->collection->collectionViewLayout()->invalidateLayout();
        d->collection->reloadData();
    }
}

#include "moc_BVGiftCouponsSubViewController.cpp"
