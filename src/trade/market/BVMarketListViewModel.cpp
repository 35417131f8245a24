#include "trade/market/BVMarketListViewModel.h"

#include "base/model/BVRefreshViewModelPrivate.h"
#include "foundation/models/trade/BVPSPositionModel.h"
#include "foundation/stores/BVInstrumentStore.h"
#include "foundation/stores/BVPositionsStore.h"
#include "network/BVAPI.h"
#include "rx/Rx.h"
#include "shared/endpoints/BVSharedEndpoints.h"
#include "socket/BVMarketSocketModel.h"
#include "socket/BVMarketSocketStateModel.h"
#include "socket/BVQuoteFeed.h"
#include "shared/market/BVMarketListRows.h"
#include "shared/market/BVTradeGate.h"
#include "base/model/ErrorTracker.h"

struct BVMarketListViewModel::Private : BVRefreshViewModel::Private {
    BVMarketListRows rows;
    int pageNumber = 1;
    qint64 totalCount = 0;
    QString typeId, country, industry;
    rx::PublishRelay<std::pair<QList<BVProductModel>, bool>> list;
    rx::PublishRelay<rx::Unit> reloadData;
    rx::PublishRelay<std::pair<int, BVProductModel>> updateItemCell;
    BVTradeGateRelays gate;
};

BVMarketListViewModel::BVMarketListViewModel(Kind kind, BVMarketListServices services, const ActivityIndicator& actionLoading)
    : BVRefreshViewModel(std::make_shared<Private>()), m_kind(kind), m_services(std::move(services)), m_actionLoading(actionLoading) {}

BVMarketListViewModel::~BVMarketListViewModel() = default;

BVMarketListViewModel::Private* BVMarketListViewModel::d_func() const { return static_cast<Private*>(viewModelPrivate()); }

const QList<BVProductModel>& BVMarketListViewModel::rows() const { return d_func()->rows.rows(); }
int BVMarketListViewModel::pageNumber() const { return d_func()->pageNumber; }

// One page of the list with the filters and demo flag of the moment; failures go to `error` and
// deliver nothing.
rx::Observable<BVMarketListViewModel::Page> BVMarketListViewModel::loadPage(
    int page, std::initializer_list<const ActivityIndicator*> trackers) const {
    auto* d = d_func();
    const bool hot = m_kind == Kind::hot;
    const BVAPI request = BVEndpoint::protocolList(hot ? QStringLiteral("1") : QStringLiteral("0"), hot ? QString() : d->typeId,
                                              hot ? QString() : d->country, hot ? QString() : d->industry, QString(),
                                              demoFlag(m_services), page, 20);
    return requestListPage(m_services, request, trackers, error);
}

void BVMarketListViewModel::publishRows(bool fullReload) {
    auto* d = d_func();
    d->list.accept({d->rows.rows(), m_kind == Kind::category && fullReload});
    if (m_kind == Kind::hot)
        refreshInputs.endFooterRefresh.onNext(
            footerAfterFirstPage(d->rows.size(), d->totalCount, BVFooterState::Hidden));
}

void BVMarketListViewModel::bindPages(const FundsDetailInput& triggers) {
    Private* p = d_func();
    rx::DisposeBag& bag = disposeBag();
    const auto firstPage = [this, p](const Page& page) {
        p->totalCount = page.total;
        p->rows.setRows(page.rows);
        publishRows(true);
        p->reloadData.accept(rx::Unit{});
        refreshInputs.endFooterRefresh.onNext(footerAfterFirstPage(page.rows.size(), page.total, BVFooterState::Hidden));
    };
    bag.insert(rx::merge(triggers.getData, triggers.reloadTrigger)
                   .flatMapLatest([this](const rx::Unit&) { return loadPage(1, {&loading, &hudLoading}); })
                   .subscribe([p, firstPage](const Page& page) {
                       p->pageNumber = 1;
                       firstPage(page);
                   }));
    if (m_kind == Kind::category)
        bag.insert(triggers.refreshCategory
                       .flatMapLatest([this](const rx::Unit&) { return loadPage(1, {&loading, &m_actionLoading}); })
                       .subscribe([p, firstPage](const Page& page) {
                           p->pageNumber = 1;
                           firstPage(page);
                       }));
    // Pull-to-refresh: page 1 again; the total stays that of the last first page.
    bag.insert(refreshOutputs.headerRefreshRespond.asObservable()
                   .flatMapLatest([this](const rx::Unit&) { return loadPage(1, {&loading}); })
                   .subscribe([this, p](const Page& page) {
                       p->pageNumber = 1;
                       p->rows.setRows(page.rows);
                       publishRows(true);
                       p->reloadData.accept(rx::Unit{});
                       refreshInputs.endHeaderRefresh.onNext(rx::Unit{});
                       refreshInputs.endFooterRefresh.onNext(
                           footerAfterFirstPage(page.rows.size(), p->totalCount, BVFooterState::Hidden));
                   }));
    // Load more: the next page when rows are missing, else an empty page without a request.
    bag.insert(refreshOutputs.footerRefreshRespond.asObservable()
                   .flatMapLatest([this, p](const rx::Unit&) {
                       const int next = p->pageNumber + 1;
                       const auto numbered = [next](const Page& page) { return std::pair<int, Page>{next, page}; };
                       if (p->rows.size() >= p->totalCount) return rx::just(numbered(Page{}));
                       return loadPage(next, {&loading}).map(numbered);
                   })
                   .subscribe([this, p](const std::pair<int, Page>& numbered) {
                       p->pageNumber = numbered.first;
                       p->rows.append(numbered.second.rows);
                       publishRows(true);
                       p->reloadData.accept(rx::Unit{});
                       refreshInputs.endFooterRefresh.onNext(
                           nextPageFooterState(numbered.second.rows.size(), BVFooterState::Hidden));
                   }));
}

void BVMarketListViewModel::bindLiveData(const FundsDetailInput& triggers) {
    Private* p = d_func();
    rx::DisposeBag& bag = disposeBag();
    const bool hot = m_kind == Kind::hot;
    const auto cellChanged = [this, p, hot](std::optional<qsizetype> index) {
        if (!index) return;
        p->updateItemCell.accept({int(*index), p->rows.at(*index)});
        if (hot)
            refreshInputs.endFooterRefresh.onNext(
                footerAfterFirstPage(p->rows.size(), p->totalCount, BVFooterState::Hidden));
    };
    bag.insert(m_services.quoteFeed->quotes().observeOn(m_services.mainScheduler).subscribe([p, cellChanged](const BVMarketSocketModel& quote) {
        cellChanged(p->rows.applyQuote(quote));
    }));
    bag.insert(m_services.quoteFeed->states().observeOn(m_services.mainScheduler).subscribe([p, cellChanged](const BVMarketSocketStateModel& s) {
        cellChanged(p->rows.applyState(s));
    }));
    const std::shared_ptr<BVQuoteFeed> feed = m_services.quoteFeed;
    bag.insert(triggers.scrollDidEnd.subscribe([p, feed](const QList<int>& indexes) {
        feed->setVisibleCodes(p->rows.quoteCodes(indexes));
    }));
    const BVPositionsStore& positions = *m_services.positions;
    const BVInstrumentStore& instruments = *m_services.instruments;
    bag.insert(positions.positionList().asObservable().observeOn(m_services.mainScheduler).subscribe([this, p](const QList<BVPSPositionModel>& groups) {
        if (p->rows.applyOpenPositionCounts(groups)) publishRows(false);
    }));
    bag.insert(instruments.userProductList().asObservable().observeOn(m_services.mainScheduler).subscribe([this, p](const QList<BVProductModel>& watchlist) {
        if (p->rows.applyWatchlistMarks(watchlistIds(watchlist))) publishRows(false);
    }));
}

void BVMarketListViewModel::bindActions(const FundsDetailInput& triggers) {
    Private* p = d_func();
    rx::DisposeBag& bag = disposeBag();
    const BVRowLookup rowAt = [p](int index) {
        return p->rows.contains(index) ? std::optional(p->rows.at(index)) : std::nullopt;
    };
    bag.insert(bindTradeGate(triggers.tradeTrigger, rowAt, m_services, m_actionLoading, p->gate));
    bag.insert(bindWatchlistChange(triggers.addTrigger, rowAt, true, m_services, m_actionLoading));
    bag.insert(bindWatchlistChange(triggers.removeTrigger, rowAt, false, m_services, m_actionLoading));
}

BVMarketListViewModel::FundsDetailOutput BVMarketListViewModel::build(const FundsDetailInput& triggers) {
    Private* p = d_func();
    p->typeId = triggers.typeid_;
    rx::DisposeBag& bag = disposeBag();
    if (m_kind == Kind::category) {
        bag.insert(triggers.countryId.subscribe([p](const QString& id) { p->country = id; }));
        bag.insert(triggers.industryID.subscribe([p](const QString& id) { p->industry = id; }));
    }
    refreshInputs.endFooterRefresh.onNext(BVFooterState::Hidden);
    bindPages(triggers);
    bindLiveData(triggers);
    bindActions(triggers);
    FundsDetailOutput output;
    output.isRealName = isVerifiedOrLoggedOut(*m_services.session);
    output.realNameStatus = realNameStatus(*m_services.session);
    output.list = p->list.asObservable().startWith(std::pair<QList<BVProductModel>, bool>{p->rows.rows(), false});
    fillRowOutputs(output, *p);
    return output;
}

BVTradeMarketChildViewModel::BVTradeMarketChildViewModel(BVMarketListServices services)
    : BVMarketListViewModel(Kind::category, std::move(services), countryLoading) {}

BVMarketListViewModel::FundsDetailOutput BVTradeMarketChildViewModel::transform(const FundsDetailInput& input) {
    return build(input);
}

BVTradeMarketHotViewModel::BVTradeMarketHotViewModel(BVMarketListServices services)
    : BVMarketListViewModel(Kind::hot, std::move(services), triggerLoading) {}

BVMarketListViewModel::FundsDetailOutput BVTradeMarketHotViewModel::transform(const FundsDetailInput& input) {
    return build(BVMarketListViewModel::FundsDetailInput{QString(), input.tradeTrigger, input.addTrigger, input.removeTrigger, rx::empty<QString>(), rx::empty<QString>(),
                  rx::empty<rx::Unit>(), input.reloadTrigger, input.getData, input.scrollDidEnd});
}
