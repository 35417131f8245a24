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
    rx::DisposeBag& bag = objectDisposeBag(this);
    QPointer<BVProductListViewController> weak(this);
    bag.insert(out.list.drive([weak](const QList<BVProductModel>& rows) {
        if (weak) weak->dataSource = rows;
    }));
    bag.insert(out.reloadData.drive([weak](const rx::Unit&) {
        if (weak) weak->reloadAndReport();
    }));
    bag.insert(out.updateItemCell.drive([weak](const std::pair<int, BVProductModel>& row) {
        if (weak) weak->updateCell(row);
    }));
    bag.insert(m_viewModel->hudLoading.asDriver().drive([weak](bool loading) {
        if (weak) BVLoading::loadingBinder(weak->view(), loading);
    }));
    bag.insert(m_viewModel->countryLoading.asDriver().drive([](bool loading) { BVProgressHUD::loadingBinder(loading); }));
    const rx::Observer<rx::Unit> begin = m_viewModel->refreshInputs.beginHeaderRefresh;
    refreshHeader()->setRefreshingCallback([begin] { begin.onNext(rx::Unit{}); });
    QPointer<BVRefreshHeader> header(refreshHeader());
    const auto end = [header](const auto&) {
        if (header) header->endRefreshing();
    };
    bag.insert(m_viewModel->refreshOutputs.endHeaderRefreshRespond.drive(end));
    bag.insert(m_viewModel->error.asDriver().drive(end));
    getData.onNext(rx::Unit{});
}
