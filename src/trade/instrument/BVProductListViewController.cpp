#include "trade/instrument/BVProductListViewController.h"

#include "base/BVHasDisposeBag.h"
#include "base/BVLoading.h"
#include "base/BVProgressHUD.h"
#include "base/refresh/BVRefreshHeader.h"
#include "sys/Localization.h"
#include "trade/instrument/BVProductListViewModel.h"

#include <QPointer>

BVProductListViewController::BVProductListViewController(std::shared_ptr<BVProductListViewModel> viewModel, QObject* parent)
    : BVTradeMenuListPage(parent), m_viewModel(viewModel ? std::move(viewModel) : std::make_shared<BVProductListViewModel>()) {}

BVProductListViewController::~BVProductListViewController() = default;

QString BVProductListViewController::emptyTitle() const { return sys::localized(QStringLiteral("暂无产品")); }

void BVProductListViewController::bindViewModel() {
    // Every region of the category: the page has no region tabs to narrow it.
    const QString country;
    rx::PublishSubject<rx::Unit> getData;
    const auto out = m_viewModel->transform({typeId.value_or(QString()), rx::just(country), rx::never<rx::Unit>(),
                                             m_viewModel->reloadTrigger.asObservable(), getData.asObservable(), scrollDidEnd()});
    bindRows(out);
    rx::DisposeBag& bag = objectDisposeBag(this);
    QPointer<BVProductListViewController> weak(this);
    bag.insert(m_viewModel->hudLoading.asDriver().drive([weak](bool loading) {
        if (weak) BVLoading::loadingBinder(weak->view(), loading);
    }));
    bag.insert(m_viewModel->countryLoading.asDriver().drive([](bool loading) { BVProgressHUD::loadingBinder(loading); }));
    bindPullDown(m_viewModel->refreshInputs.beginHeaderRefresh, m_viewModel->refreshOutputs.endHeaderRefreshRespond,
                 m_viewModel->error.asDriver());
    getData.onNext(rx::Unit{});
}
