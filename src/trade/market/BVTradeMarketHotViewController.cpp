/*
 * Shows the hot instruments as a live list with no strip above it. setupUI() creates the list
 * host, viewDidLoad() wires the host's triggers through the view model and back into the host, and
 * the later callbacks tell the host when the page appears or changes size. The host must exist
 * before those callbacks use it.
 */
#include "trade/market/BVTradeMarketHotViewController.h"

#include "base/model/BVHasDisposeBag.h"
#include "base/navbar/BaseNavigationBar.h"
#include "kit/collection/CollectionView.h"
#include "rx/Rx.h"
#include "trade/market/BVLiveListHost.h"
#include "trade/market/BVMarketListPresenter.h"
#include "trade/market/BVMarketListViewModel.h"

BVTradeMarketHotViewController::BVTradeMarketHotViewController(QObject* parent)
    : BVBaseCollectionController<BVTradeMarketHotViewModel>(parent) {}

BVTradeMarketHotViewController::~BVTradeMarketHotViewController() = default;

void BVTradeMarketHotViewController::setupUI() {
    xNavBar()->setHidden(true);
    setEmptyDataSetImage(QStringLiteral("bv_empty_lt"));
    m_host = new BVLiveListHost(this, collectionView(), true);
    m_host->layout(nullptr);
}

void BVTradeMarketHotViewController::viewDidLoad() {
    BVBaseCollectionController<BVTradeMarketHotViewModel>::viewDidLoad();
    rx::DisposeBag& bag = objectDisposeBag(this);
    // This relay does not replay, so the first load is requested last, once the view model and the
    // host are connected.
    rx::PublishRelay<rx::Unit> getData;
    const auto output = viewModel().transform({m_host->tradeTrigger.asObservable(), m_host->addTrigger.asObservable(),
                                               m_host->removeTrigger.asObservable(), reloadTrigger.asObservable(),
                                               getData.asObservable(), m_host->scrollDidEnd.asObservable()});
    m_host->bindMarketOutput(output, viewModel().triggerLoading, bag);
    m_host->bindSkeleton(viewModel().loading, bag);
    getData.accept(rx::Unit{});
}

void BVTradeMarketHotViewController::viewDidAppear(bool animated) {
    BVBaseCollectionController<BVTradeMarketHotViewModel>::viewDidAppear(animated);
    m_host->reportVisibleRows();
}

// A new size (a rotation) reloads the list once it is laid out and reports the rows then visible.
void BVTradeMarketHotViewController::viewDidLayoutSubviews() {
    BVBaseCollectionController<BVTradeMarketHotViewModel>::viewDidLayoutSubviews();
    const QSizeF size = view()->bounds().size();
    // The remembered size starts out empty, so the first layout only records it. Later a change
    // from 390 x 700 to 700 x 390 notifies the host, while a repeated pass at the same size does
    // nothing.
    if (!m_laidOutSize.isEmpty() && size != m_laidOutSize) m_host->listSizeChanged();
    m_laidOutSize = size;
}

int BVTradeMarketHotViewController::itemCount() { return m_host ? int(m_host->presenter()->rows().size()) : 0; }

#include "moc_BVTradeMarketHotViewController.cpp"
