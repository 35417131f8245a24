#include "trade/market/BVMarketListViewModel.h"

#include "foundation/records/BVPSPositionModel.h"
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

struct BVMarketListViewModel::State {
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
    : m_kind(kind), m_services(std::move(services)), m_actionLoading(actionLoading), m_state(std::make_shared<State>()) {}

BVMarketListViewModel::~BVMarketListViewModel() = default;

const QList<BVProductModel>& BVMarketListViewModel::rows() const { return m_state->rows.rows(); }
int BVMarketListViewModel::pageNumber() const { return m_state->pageNumber; }

// One page of the list with the filters and demo flag of the moment; failures go to `error` and
// deliver nothing.
rx::Observable<BVMarketListViewModel::Page> BVMarketListViewModel::loadPage(
    int page, std::initializer_list<const ActivityIndicator*> trackers) const {
    const bool hot = m_kind == Kind::hot;
    const BVAPI request = BVEndpoint::protocolList(hot ? QStringLiteral("1") : QStringLiteral("0"), hot ? QString() : m_state->typeId,
                                              hot ? QString() : m_state->country, hot ? QString() : m_state->industry, QString(),
                                              demoFlag(m_services), page, 20);
    return requestListPage(m_services, request, trackers, error);
}

void BVMarketListViewModel::publishRows(bool fullReload) {
    m_state->list.accept({m_state->rows.rows(), m_kind == Kind::category && fullReload});
    if (m_kind == Kind::hot)
        refreshInputs.endFooterRefresh.onNext(
            footerAfterFirstPage(m_state->rows.size(), m_state->totalCount, BVFooterState::Hidden));
}

void BVMarketListViewModel::bindPages(const FundsDetailInput& triggers) {
    State* state = m_state.get();
    rx::DisposeBag& bag = disposeBag();
    const auto firstPage = [this, state](const Page& page) {
        state->totalCount = page.total;
        state->rows.setRows(page.rows);
        publishRows(true);
        state->reloadData.accept(rx::Unit{});
        refreshInputs.endFooterRefresh.onNext(footerAfterFirstPage(page.rows.size(), page.total, BVFooterState::Hidden));
    };
    bag.insert(rx::merge(triggers.getData, triggers.reloadTrigger)
                   .flatMapLatest([this](const rx::Unit&) { return loadPage(1, {&loading, &hudLoading}); })
                   .subscribe([state, firstPage](const Page& page) {
                       state->pageNumber = 1;
                       firstPage(page);
                   }));
    if (m_kind == Kind::category)
        bag.insert(triggers.refreshCategory
                       .flatMapLatest([this](const rx::Unit&) { return loadPage(1, {&loading, &m_actionLoading}); })
                       .subscribe([state, firstPage](const Page& page) {
                           state->pageNumber = 1;
                           firstPage(page);
                       }));
    // Pull-to-refresh: page 1 again; the total stays that of the last first page.
    bag.insert(refreshOutputs.headerRefreshRespond.asObservable()
                   .flatMapLatest([this](const rx::Unit&) { return loadPage(1, {&loading}); })
                   .subscribe([this, state](const Page& page) {
                       state->pageNumber = 1;
                       state->rows.setRows(page.rows);
                       publishRows(true);
                       state->reloadData.accept(rx::Unit{});
                       refreshInputs.endHeaderRefresh.onNext(rx::Unit{});
                       refreshInputs.endFooterRefresh.onNext(
                           footerAfterFirstPage(page.rows.size(), state->totalCount, BVFooterState::Hidden));
                   }));
    // Load more: the next page when rows are missing, else an empty page without a request.
    bag.insert(refreshOutputs.footerRefreshRespond.asObservable()
                   .flatMapLatest([this, state](const rx::Unit&) {
                       const int next = state->pageNumber + 1;
                       const auto numbered = [next](const Page& page) { return std::pair<int, Page>{next, page}; };
                       if (state->rows.size() >= state->totalCount) return rx::just(numbered(Page{}));
                       return loadPage(next, {&loading}).map(numbered);
                   })
                   .subscribe([this, state](const std::pair<int, Page>& numbered) {
                       state->pageNumber = numbered.first;
                       state->rows.append(numbered.second.rows);
                       publishRows(true);
                       state->reloadData.accept(rx::Unit{});
                       refreshInputs.endFooterRefresh.onNext(
                           nextPageFooterState(numbered.second.rows.size(), BVFooterState::Hidden));
                   }));
}

void BVMarketListViewModel::bindLiveData(const FundsDetailInput& triggers) {
    State* state = m_state.get();
    rx::DisposeBag& bag = disposeBag();
    const bool hot = m_kind == Kind::hot;
    const auto cellChanged = [this, state, hot](std::optional<qsizetype> index) {
        if (!index) return;
        state->updateItemCell.accept({int(*index), state->rows.at(*index)});
        if (hot)
            refreshInputs.endFooterRefresh.onNext(
                footerAfterFirstPage(state->rows.size(), state->totalCount, BVFooterState::Hidden));
    };
    bag.insert(m_services.quoteFeed->quotes().observeOn(m_services.mainScheduler).subscribe([state, cellChanged](const BVMarketSocketModel& quote) {
        cellChanged(state->rows.applyQuote(quote));
    }));
    bag.insert(m_services.quoteFeed->states().observeOn(m_services.mainScheduler).subscribe([state, cellChanged](const BVMarketSocketStateModel& s) {
        cellChanged(state->rows.applyState(s));
    }));
    const std::shared_ptr<BVQuoteFeed> feed = m_services.quoteFeed;
    bag.insert(triggers.scrollDidEnd.subscribe([state, feed](const QList<int>& indexes) {
        feed->setVisibleCodes(state->rows.quoteCodes(indexes));
    }));
    const BVPositionsStore& positions = *m_services.positions;
    const BVInstrumentStore& instruments = *m_services.instruments;
    bag.insert(positions.positionList().asObservable().observeOn(m_services.mainScheduler).subscribe([this, state](const QList<BVPSPositionModel>& groups) {
        if (state->rows.applyOpenPositionCounts(groups)) publishRows(false);
    }));
    bag.insert(instruments.userProductList().asObservable().observeOn(m_services.mainScheduler).subscribe([this, state](const QList<BVProductModel>& watchlist) {
        if (state->rows.applyWatchlistMarks(watchlistIds(watchlist))) publishRows(false);
    }));
}

void BVMarketListViewModel::bindActions(const FundsDetailInput& triggers) {
    State* state = m_state.get();
    rx::DisposeBag& bag = disposeBag();
    const BVRowLookup rowAt = [state](int index) {
        return state->rows.contains(index) ? std::optional(state->rows.at(index)) : std::nullopt;
    };
    bag.insert(bindTradeGate(triggers.tradeTrigger, rowAt, m_services, m_actionLoading, state->gate));
    bag.insert(bindWatchlistChange(triggers.addTrigger, rowAt, true, m_services, m_actionLoading));
    bag.insert(bindWatchlistChange(triggers.removeTrigger, rowAt, false, m_services, m_actionLoading));
}

BVMarketListViewModel::FundsDetailOutput BVMarketListViewModel::build(const FundsDetailInput& triggers) {
    State* state = m_state.get();
    state->typeId = triggers.typeid_;
    rx::DisposeBag& bag = disposeBag();
    if (m_kind == Kind::category) {
        bag.insert(triggers.countryId.subscribe([state](const QString& id) { state->country = id; }));
        bag.insert(triggers.industryID.subscribe([state](const QString& id) { state->industry = id; }));
    }
    refreshInputs.endFooterRefresh.onNext(BVFooterState::Hidden);
    bindPages(triggers);
    bindLiveData(triggers);
    bindActions(triggers);
    FundsDetailOutput output;
    output.isRealName = isVerifiedOrLoggedOut(*m_services.session);
    output.realNameStatus = realNameStatus(*m_services.session);
    output.list = state->list.asObservable().startWith(std::pair<QList<BVProductModel>, bool>{state->rows.rows(), false});
    fillRowOutputs(output, *state);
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
