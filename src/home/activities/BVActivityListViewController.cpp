#include "home/activities/BVActivityListViewController.h"

#include "base/model/BVHasDisposeBag.h"
#include "base/progress/BVLoading.h"
#include "base/display/ScreenMetrics.h"
#include "foundation/routing/BVURLNavigator.h"
#include "home/activities/BVActivityListCollectionViewCell.h"
#include "home/activities/BVActivityListViewModel.h"
#include "kit/collection/CollectionView.h"
#include "kit/collection/CollectionViewDataSource.h"
#include "kit/collection/CollectionViewLayout.h"
#include "kit/controller/NavigationController.h"
#include "kit/theme/Theme.h"
#include "network/BVAPISession.h"
#include "rx/Rx.h"
#include "sys/Localization.h"
#include "base/model/ActivityIndicator.h"
#include "foundation/palette/SurfaceColors.h"

#include <QPointer>

namespace {

// Design lengths of the list of activity cards, scaled to the screen width where used.
struct ActivityListStyle {
    double side = 14;             // the cards from the list's sides
    double verticalInset = 12;    // above the first card and under the last
    double cardHeight = 140;
    double tabletCardHeight = 240;
    double cardGap = 16;
};
constexpr ActivityListStyle kActivityList{};

} // namespace

struct BVActivityListViewController::Private : kit::CollectionViewDataSource, kit::CollectionViewDelegateFlowLayout {
    BVActivityListViewController* screen = nullptr;
    QPointer<kit::CollectionView> collection;
    QList<BVActivityModel> list;
    double laidOutWidth = -1;

    int numberOfItems(kit::CollectionView*, int) override { return int(list.size()); }
    kit::CollectionViewCell* cellForItem(kit::CollectionView* view, kit::IndexPath path) override {
        auto* cell = static_cast<BVActivityListCollectionViewCell*>(view->dequeueReusableCell(QStringLiteral("cell"), path));
        if (path.item() >= 0 && path.item() < list.size()) cell->configure(list.at(path.item()));
        return cell;
    }
    std::optional<QSizeF> sizeForItem(kit::CollectionView*, kit::CollectionViewLayout*, kit::IndexPath) override {
        return QSizeF(screenWidth() - scaledToWidth(2 * kActivityList.side),
                      scaledToWidth(isIPad() ? kActivityList.tabletCardHeight : kActivityList.cardHeight));
    }
    std::optional<kit::Insets> insetForSection(kit::CollectionView*, kit::CollectionViewLayout*, int) override {
        return kit::Insets{scaledToWidth(kActivityList.verticalInset), scaledToWidth(kActivityList.side), scaledToWidth(kActivityList.verticalInset),
                           scaledToWidth(kActivityList.side)};
    }
    std::optional<double> minimumLineSpacing(kit::CollectionView*, kit::CollectionViewLayout*, int) override { return scaledToWidth(kActivityList.cardGap); }
    std::optional<double> minimumInteritemSpacing(kit::CollectionView*, kit::CollectionViewLayout*, int) override { return 0; }
    void didSelectItem(kit::CollectionView*, kit::IndexPath path) override { screen->selectActivity(path.item()); }
};

BVActivityListViewController::BVActivityListViewController(QObject* parent)
    : BVBaseCollectionController<BVActivityListViewModel>(parent), d(std::make_unique<Private>()) {
    d->screen = this;
}

BVActivityListViewController::~BVActivityListViewController() {
    if (d->collection) {
        d->collection->setCollectionDelegate(nullptr);
        d->collection->setDataSource(nullptr);
    }
}

const QList<BVActivityModel>& BVActivityListViewController::list() const { return d->list; }

void BVActivityListViewController::setupUI() {
    kit::CollectionView* list = collectionView();
    d->collection = list;
    list->registerCell<BVActivityListCollectionViewCell>(QStringLiteral("cell"));
    list->setDataSource(d.get());
    list->setCollectionDelegate(d.get());
    view()->addSubview(list);
}

void BVActivityListViewController::viewDidLoad() {
    BVBaseCollectionController<BVActivityListViewModel>::viewDidLoad();
    kit::themeBackgroundColor(view(), GlobalPicker::themeBackgroundPage());
    setTitle(sys::localized(QStringLiteral("活动中心")));
    bindViewModel();
}

void BVActivityListViewController::viewDidLayoutSubviews() {
    BVBaseCollectionController<BVActivityListViewModel>::viewDidLayoutSubviews();
    const QRectF b = view()->bounds();
    const double top = navigationBarTotalHeight();
    collectionView()->setFrame({0, top, b.width(), std::max(0.0, b.height() - top)});
    if (b.width() != d->laidOutWidth) {
        d->laidOutWidth = b.width();
        collectionView()->collectionViewLayout()->invalidateLayout();
    }
}

void BVActivityListViewController::bindViewModel() {
    BVActivityListViewModel& vm = viewModel();
    rx::PublishSubject<rx::Unit> getData;
    const auto output = vm.transform({reloadTrigger.asObservable(), getData.asObservable()});
    rx::DisposeBag& bag = objectDisposeBag(this);
    QPointer<BVActivityListViewController> weak(this);
    output.list.subscribe([weak](const QList<BVActivityModel>& list) {
        if (!weak) return;
        weak->d->list = list;
        weak->collectionView()->reloadData();
    }).disposed(bag);
    vm.loading.asObservable().subscribe([weak](bool loading) {
        if (weak) BVLoading::loadingBinder(weak->view(), loading);
    }).disposed(bag);
    getData.onNext(rx::Unit());
}

void BVActivityListViewController::selectActivity(int index) {
    if (index < 0 || index >= d->list.size()) return;
    const BVActivityModel& activity = d->list.at(index);
    if (isLoggedIn() || activity.loginView != QLatin1String("1"))
        appNavigator().open(activity.listPageUrl, navigationController());
    else
        appNavigator().open(QStringLiteral("bv://user/login"), this);
}

#include "moc_BVActivityListViewController.cpp"
