/*
 * Connects a product list page to its view model: the page's inputs go into transform, the
 * resulting rows are bound to the list, and loading states, errors and pull-down refresh are wired
 * up. The first request is sent once all of this is in place.
 */
#include "trade/instrument/BVProductListViewController.h"

#include "base/BVHasDisposeBag.h"
#include "base/BVLoading.h"
#include "base/BVProgressHUD.h"
#include "base/refresh/BVRefreshHeader.h"
#include "sys/Localization.h"
#include "trade/instrument/BVProductListViewModel.h"

#include <QPointer>

// A null view model is replaced by a new one, so the other methods use m_viewModel without a
// check.
BVProductListViewController::BVProductListViewController(std::shared_ptr<BVProductListViewModel> viewModel, QObject* parent)
    : BVTradeMenuListPage(parent), m_viewModel(viewModel ? std::move(viewModel) : std::make_shared<BVProductListViewModel>()) {}

BVProductListViewController::~BVProductListViewController() = default;

QString BVProductListViewController::emptyTitle() const { return sys::localized(QStringLiteral("暂无产品")); }

// Every region of the category: the page has no region tabs to narrow it.
rx::Observable<QString> BVProductListViewController::countryIds() const { return rx::just(QString()); }
// Never emits, as this page has no source of category refreshes; transform still needs a stream
// for that input.
rx::Observable<rx::Unit> BVProductListViewController::categoryRefreshes() const { return rx::never<rx::Unit>(); }

void BVProductListViewController::bindViewModel() {
    rx::PublishSubject<rx::Unit> getData;
    const auto out = m_viewModel->transform({typeId.value_or(QString()), countryIds(), categoryRefreshes(),
                                             m_viewModel->reloadTrigger.asObservable(), getData.asObservable(), scrollDidEnd()});
    bindRows(out);
    rx::DisposeBag& bag = objectDisposeBag(this);
    QPointer<BVProductListViewController> weak(this);
    // A page going away ends its request: the view may be gone by then, and is not made again.
    bag.insert(m_viewModel->hudLoading.asDriver().drive([weak](bool loading) {
        if (kit::View* shown = weak ? weak->viewIfLoaded() : nullptr) BVLoading::loadingBinder(shown, loading);
    }));
    // Captures nothing of the page, so unlike the loading state above it needs no check for a live
    // view.
    bag.insert(m_viewModel->countryLoading.asDriver().drive([](bool loading) { BVProgressHUD::loadingBinder(loading); }));
    bindPullDown(m_viewModel->refreshInputs.beginHeaderRefresh, m_viewModel->refreshOutputs.endHeaderRefreshRespond,
                 m_viewModel->error.asDriver());
    // Must stay last: a publish subject does not repeat past values, so a request sent before the
    // bindings would be lost to later subscribers.
    getData.onNext(rx::Unit{});
}
