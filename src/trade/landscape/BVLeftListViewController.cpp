#include "trade/landscape/BVLeftListViewController.h"

#include "base/ScreenMetrics.h"
#include "foundation/BVNotificationName.h"
#include "kit/list/TableView.h"
#include "rx/Rx.h"
#include "trade/landscape/BVLeftListHeaderView.h"

#include <QPointer>

struct BVLeftListViewController::Private {
    BVLeftListHeaderView* header = nullptr;
    rx::BehaviorRelay<QString> countryID{QString()};
    rx::PublishSubject<rx::Unit> refreshCategory;
};

BVLeftListViewController::BVLeftListViewController(std::shared_ptr<BVProductListViewModel> viewModel, QObject* parent)
    : BVProductListViewController(std::move(viewModel), parent), d(std::make_unique<Private>()) {
    switchNotification = BVNotificationName::sideProductDetailSwitch;
}

BVLeftListViewController::~BVLeftListViewController() = default;

QString BVLeftListViewController::countryID() const { return d->countryID.value(); }

rx::Observable<QString> BVLeftListViewController::countryIds() const { return d->countryID.asObservable(); }

rx::Observable<rx::Unit> BVLeftListViewController::categoryRefreshes() const { return d->refreshCategory.asObservable(); }

double BVLeftListViewController::headerHeight(const std::optional<BVProductCategoryModel>& category) {
    return category && !category->country.isEmpty() ? scaledToWidth(34) : 0.01;
}

BVLeftListHeaderView* BVLeftListViewController::headerView() {
    if (!d->header) {
        d->header = new BVLeftListHeaderView;
        d->header->setCategoryModel(categoryModel);
        QPointer<BVLeftListViewController> weak(this);
        d->header->categoryHandler = [weak](const QString& id) {
            if (!weak) return;
            weak->d->countryID.accept(id);
            weak->d->refreshCategory.onNext(rx::Unit{});
        };
    }
    return d->header;
}

void BVLeftListViewController::viewDidLoad() {
    // The first region narrows the first request, as the strip starts on it.
    d->countryID.accept(categoryModel && !categoryModel->country.isEmpty() ? categoryModel->country.first().id : QString());
    view()->addSubview(headerView());
    BVProductListViewController::viewDidLoad();
}

void BVLeftListViewController::viewDidLayoutSubviews() {
    const QRectF b = view()->bounds();
    const double strip = headerHeight(categoryModel);
    headerView()->setFrame(QRectF(0, 0, b.width(), strip));
    tableView()->setFrame(QRectF(0, strip, b.width(), std::max(0.0, b.height() - strip)));
}

BVLeftOptionalViewController::BVLeftOptionalViewController(std::shared_ptr<BVTradeDetailOptionalViewModel> viewModel, QObject* parent)
    : BVTradeDetailOptionalViewController(std::move(viewModel), parent) {
    switchNotification = BVNotificationName::sideProductDetailSwitch;
}
