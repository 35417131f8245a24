/*
 * Shows the watchlist by joining its view model to the list page it derives from. Settled scroll
 * positions go into transform, the rows that come out are bound to the table, and the pull-down is
 * tied to the view model's refresh signals.
 */
#include "trade/instrument/menu/BVTradeDetailOptionalViewController.h"

#include "base/model/BVBaseRefresh.h"
#include "base/model/BVHasDisposeBag.h"
#include "base/model/ErrorTracker.h"
#include "base/refresh/BVRefreshHeader.h"
#include "sys/Localization.h"
#include "trade/instrument/menu/BVTradeDetailOptionalViewModel.h"

#include <QDebug>
#include <QPointer>

// Without a view model handed in, the page builds its own, so m_viewModel is never null.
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
    bindRows(out);
    // The error stream goes along because a failed request gives an error but no end signal.
    bindPullDown(m_viewModel->baseRefreshInputs.beginHeaderRefresh, m_viewModel->baserefreshOutputs.endHeaderRefreshRespond,
                 m_viewModel->error.asDriver());
}

#include "moc_BVTradeDetailOptionalViewController.cpp"
