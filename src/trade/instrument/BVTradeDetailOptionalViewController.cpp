#include "trade/instrument/BVTradeDetailOptionalViewController.h"

#include "base/BVHasDisposeBag.h"
#include "base/refresh/BVRefreshHeader.h"
#include "sys/Localization.h"
#include "trade/instrument/BVTradeDetailOptionalViewModel.h"

#include <QDebug>
#include <QPointer>

BVTradeDetailOptionalViewController::BVTradeDetailOptionalViewController(std::shared_ptr<BVTradeDetailOptionalViewModel> viewModel,
                                                                         QObject* parent)
    : BVTradeMenuListPage(parent),
      m_viewModel(viewModel ? std::move(viewModel) : std::make_shared<BVTradeDetailOptionalViewModel>()) {}

BVTradeDetailOptionalViewController::~BVTradeDetailOptionalViewController() = default;

QString BVTradeDetailOptionalViewController::emptyTitle() const { return sys::localized(QStringLiteral("您没有自选的产品")); }

void BVTradeDetailOptionalViewController::viewWillAppear(bool animated) {
    BVTradeMenuListPage::viewWillAppear(animated);
    qDebug().noquote() << "自选列表来了";
}

void BVTradeDetailOptionalViewController::bindViewModel() {
    const auto out = m_viewModel->transform({scrollDidEnd()});
    rx::DisposeBag& bag = objectDisposeBag(this);
    QPointer<BVTradeDetailOptionalViewController> weak(this);
    bag.insert(out.list.drive([weak](const QList<BVProductModel>& rows) {
        if (weak) weak->dataSource = rows;
    }));
    bag.insert(out.reloadData.drive([weak](const rx::Unit&) {
        if (weak) weak->reloadAndReport();
    }));
    bag.insert(out.updateItemCell.drive([weak](const std::pair<int, BVProductModel>& row) {
        if (weak) weak->updateCell(row);
    }));
    const rx::Observer<rx::Unit> begin = m_viewModel->baseRefreshInputs.beginHeaderRefresh;
    refreshHeader()->setRefreshingCallback([begin] { begin.onNext(rx::Unit{}); });
    QPointer<BVRefreshHeader> header(refreshHeader());
    const auto end = [header](const auto&) {
        if (header) header->endRefreshing();
    };
    bag.insert(m_viewModel->baserefreshOutputs.endHeaderRefreshRespond.drive(end));
    bag.insert(m_viewModel->error.asDriver().drive(end));
}
