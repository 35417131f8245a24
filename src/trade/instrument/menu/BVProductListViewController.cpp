#include "trade/instrument/menu/BVProductListViewController.h"

#include "base/alert/BVErrorView.h"
#include "base/model/BVHasDisposeBag.h"
#include "base/model/BVListRefresh.h"
#include "base/progress/BVLoading.h"
#include "base/progress/BVProgressHUD.h"
#include "base/display/ScreenMetrics.h"
#include "base/refresh/BVRefreshBinding.h"
#include "base/refresh/BVRefreshFooter.h"
#include "base/refresh/BVRefreshHeader.h"
#include "kit/Color.h"
#include "kit/list/TableView.h"
#include "rx/Rx.h"
#include "sys/Localization.h"
#include "trade/instrument/menu/BVProductListHeaderView.h"
#include "trade/instrument/menu/BVProductListViewModel.h"
#include "base/model/ErrorTracker.h"

#include <QPointer>

namespace {

// The region strip's height in design lengths, scaled to the screen width where used.
constexpr double kProductRegionStripHeight = 42;
// Unscaled: a list without regions keeps a strip too short to show.
constexpr double kNoRegionStripHeight = 0.01;

} // namespace

struct BVProductListViewController::Private {
    std::shared_ptr<BVProductListViewModel> viewModel;
    BVProductListHeaderView* header = nullptr;
    rx::BehaviorRelay<QString> countryID{QString()};
    rx::PublishSubject<rx::Unit> refreshCategory;
    BVRefreshFooter* footer = nullptr;
    // A load failed and no load has started since: the empty list offers a retry.
    bool failed = false;
};

BVProductListViewController::BVProductListViewController(std::shared_ptr<BVProductListViewModel> viewModel, QObject* parent)
    : BVTradeMenuListPage(parent), d(std::make_unique<Private>()) {
    d->viewModel = viewModel ? std::move(viewModel) : std::make_shared<BVProductListViewModel>();
}

BVProductListViewController::~BVProductListViewController() = default;

QString BVProductListViewController::emptyTitle() const { return sys::localized(QStringLiteral("暂无产品")); }

QString BVProductListViewController::countryID() const { return d->countryID.value(); }

double BVProductListViewController::headerHeight(const std::optional<BVProductCategoryModel>& category) {
    return category && !category->country.isEmpty() ? scaledToWidth(kProductRegionStripHeight) : kNoRegionStripHeight;
}

double BVProductListViewController::stripHeight() const { return headerHeight(categoryModel); }

BVProductListHeaderView* BVProductListViewController::headerView() {
    if (!d->header) {
        d->header = new BVProductListHeaderView;
        d->header->setCategoryModel(categoryModel);
        QPointer<BVProductListViewController> weak(this);
        d->header->categoryHandler = [weak](const QString& id) {
            if (!weak) return;
            weak->d->countryID.accept(id);
            weak->d->refreshCategory.onNext(rx::Unit{});
        };
    }
    return d->header;
}

void BVProductListViewController::viewDidLoad() {
    // The first region narrows the first request, as the tabs start on it.
    d->countryID.accept(categoryModel && !categoryModel->country.isEmpty() ? categoryModel->country.first().id : QString());
    view()->addSubview(headerView());
    BVTradeMenuListPage::viewDidLoad();
}

void BVProductListViewController::viewDidLayoutSubviews() {
    const QRectF b = view()->bounds();
    const double strip = stripHeight();
    headerView()->setFrame(QRectF(0, 0, b.width(), strip));
    tableView()->setFrame(QRectF(0, strip, b.width(), std::max(0.0, b.height() - strip)));
}

void BVProductListViewController::bindViewModel() {
    BVProductListViewModel& vm = *d->viewModel;
    rx::PublishSubject<rx::Unit> getData;
    const auto out = vm.transform({typeId.value_or(QString()), d->countryID.asObservable(), d->refreshCategory.asObservable(),
                                   vm.reloadTrigger.asObservable(), getData.asObservable(), scrollDidEnd()});
    bindRows(out);
    rx::DisposeBag& bag = objectDisposeBag(this);
    QPointer<BVProductListViewController> weak(this);
    // A page going away ends its request: the view may be gone by then, and is not made again.
    bag.insert(vm.hudLoading.asDriver().drive([weak](bool loading) {
        if (kit::View* shown = weak ? weak->viewIfLoaded() : nullptr) BVLoading::loadingBinder(shown, loading);
    }));
    bag.insert(BVProgressHUD::loadingBinder(vm.countryLoading.asDriver().asObservable()));
    bindPullDown(vm.refreshInputs.beginHeaderRefresh, vm.refreshOutputs.endHeaderRefreshRespond, vm.error.asDriver());
    // The next 20 when the list is scrolled to its end, while the server has more.
    d->footer = new BVRefreshFooter;
    d->footer->attach(tableView());
    BVRefreshBinding{[weak] { return weak ? int(weak->dataSource.size()) : 0; }, {}}.bind(vm, nullptr, d->footer, bag);
    // A failed load with no rows says so and offers a retry, until the next load starts.
    bag.insert(vm.error.asDriver().drive([weak](const rx::Error&) {
        if (!weak) return;
        weak->d->failed = true;
        weak->reloadEmptyState();
    }));
    bag.insert(vm.loading.asDriver().drive([weak](bool loading) {
        if (!weak || !loading || !weak->d->failed) return;
        weak->d->failed = false;
        weak->reloadEmptyState();
    }));
    getData.onNext(rx::Unit{});
}

kit::View* BVProductListViewController::emptyFailureView() {
    if (!d->failed) return nullptr;
    const rx::PublishSubject<rx::Unit> reload = d->viewModel->reloadTrigger;
    BVListErrorView* failure = BVListErrorView::make([reload] { reload.onNext(rx::Unit{}); });
    failure->setBackgroundColor(kit::colors::clear());
    return failure;
}

#include "moc_BVProductListViewController.cpp"
