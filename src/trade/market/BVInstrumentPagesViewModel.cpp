#include "trade/market/BVInstrumentPagesViewModel.h"

#include "base/alert/BVToastService.h"
#include "foundation/stores/BVInstrumentStore.h"
#include "network/BVAPI.h"
#include "rx/Rx.h"
#include "shared/endpoints/BVSharedEndpoints.h"
#include "sys/Localization.h"
#include "shared/market/BVMarketListRows.h"

struct BVInstrumentPagesViewModel::State {
    BVMarketListRows rows;
    qint64 total = 0;
    int pageNumber = 1;
    rx::BehaviorRelay<QList<BVProductModel>> list{{}};
    void publish() { list.accept(rows.rows()); }
};

BVInstrumentPagesViewModel::BVInstrumentPagesViewModel(BVMarketListServices services, std::function<Query()> query)
    : m_services(std::move(services)), m_query(std::move(query)), m_state(std::make_shared<State>()) {}

BVInstrumentPagesViewModel::~BVInstrumentPagesViewModel() = default;

const QList<BVProductModel>& BVInstrumentPagesViewModel::rows() const { return m_state->rows.rows(); }
int BVInstrumentPagesViewModel::pageNumber() const { return m_state->pageNumber; }
qint64 BVInstrumentPagesViewModel::total() const { return m_state->total; }

rx::Observable<BVInstrumentPagesViewModel::Page> BVInstrumentPagesViewModel::loadPage(
    int page, std::initializer_list<const ActivityIndicator*> trackers) const {
    const Query q = m_query();
    const BVAPI request = BVEndpoint::protocolList(q.isHot, q.typeId, q.country, QString(), q.keywords,
                                              demoFlag(m_services), page, 20);
    return requestListPage(m_services, request, trackers, error).observeOn(m_services.mainScheduler);
}

void BVInstrumentPagesViewModel::takeFirstPage(const Page& page) {
    m_state->pageNumber = 1;
    m_state->total = page.total;
    m_state->rows.setRows(page.rows);
    m_state->publish();
    refreshInputs.endFooterRefresh.onNext(footerAfterFirstPage(page.rows.size(), page.total, BVFooterState::NoMoredData));
}

void BVInstrumentPagesViewModel::clearRows() {
    m_state->rows.setRows({});
    m_state->publish();
    refreshInputs.endFooterRefresh.onNext(BVFooterState::Hidden);
}

void BVInstrumentPagesViewModel::bindPaging(QString BVProductModel::*markKey) {
    refreshInputs.endFooterRefresh.onNext(BVFooterState::Hidden);
    State* state = m_state.get();
    BVInstrumentStore* instruments = m_services.instruments;
    rx::DisposeBag& bag = disposeBag();
    // Pull-to-refresh: page 1 again; the total stays that of the last first page.
    bag.insert(refreshOutputs.headerRefreshRespond.asObservable()
                   .flatMapLatest([this](const rx::Unit&) { return loadPage(1, {&loading}); })
                   .subscribe([this, state](const Page& page) {
                       state->pageNumber = 1;
                       state->rows.setRows(page.rows);
                       state->publish();
                       refreshInputs.endHeaderRefresh.onNext(rx::Unit{});
                       refreshInputs.endFooterRefresh.onNext(
                           footerAfterFirstPage(page.rows.size(), state->total, BVFooterState::NoMoredData));
                   }));
    // Load more: the next page while rows are missing; without a request once they reach the total.
    bag.insert(refreshOutputs.footerRefreshRespond.asObservable()
                   .flatMapLatest([this, state](const rx::Unit&) {
                       const int next = state->pageNumber + 1;
                       if (state->rows.size() >= state->total) return rx::just(std::pair<int, Page>{state->pageNumber, Page{}});
                       return loadPage(next, {&loading}).map([next](const Page& page) { return std::pair<int, Page>{next, page}; });
                   })
                   .subscribe([this, state](const std::pair<int, Page>& numbered) {
                       state->pageNumber = numbered.first;
                       const QList<BVProductModel>& page = numbered.second.rows;
                       state->rows.append(page);
                       state->publish();
                       refreshInputs.endFooterRefresh.onNext(nextPageFooterState(page.size(), BVFooterState::NoMoredData));
                   }));
    // Marks follow the store's watchlist, whoever wrote it.
    bag.insert(instruments->userProductList().asObservable().observeOn(m_services.mainScheduler).subscribe([state, markKey](const QList<BVProductModel>& watchlist) {
        if (state->rows.applyWatchlistMarks(watchlistIds(watchlist, markKey), markKey)) state->publish();
    }));
}

void BVInstrumentPagesViewModel::bindStarTaps(const rx::Observable<std::pair<int, bool>>& taps, bool confirm) {
    State* state = m_state.get();
    const BVMarketListServices services = m_services;
    const ActivityIndicator* counted = &addLoading;
    using Done = std::pair<QList<BVProductModel>, std::pair<QString, bool>>;  // watchlist, (id, lit)
    disposeBag().insert(
        taps.flatMapLatest([state, services, counted](const std::pair<int, bool>& tap) {
                if (!state->rows.contains(tap.first)) return rx::empty<Done>();
                const QString id = state->rows.at(tap.first).id;
                const BVAPI change = tap.second ? BVEndpoint::deleteUserProduct(id) : BVEndpoint::addUserProduct(id);
                return counted->track(updateWatchlistThenReload(services, change, demoFlag(services)))
                    .map([id, lit = tap.second](const QList<BVProductModel>& watchlist) { return Done{watchlist, {id, lit}}; });
            })
            .subscribe([state, services, confirm](const Done& done) {
                services.instruments->userProductList().accept(done.first);
                if (!confirm) return;
                const auto& [id, lit] = done.second;
                const QString text = sys::localized(lit ? QStringLiteral("已从自选移除") : QStringLiteral("已添加到自选"));
                const auto toast = services.toast;
                dispatchMainAfterShortDelay(services, [toast, text] {
                    if (toast) toast->show(BVToastService::Success, text);
                });
                // The tapped instrument's star, on the rows as they are now.
                QList<BVProductModel> rows = state->rows.rows();
                bool changed = false;
                for (BVProductModel& row : rows) {
                    if (row.id != id) continue;
                    row.selected = lit ? QStringLiteral("0") : QStringLiteral("1");
                    changed = true;
                }
                if (!changed) return;
                state->rows.setRows(rows);
                state->publish();
            }));
}

rx::Observable<QList<BVProductModel>> BVInstrumentPagesViewModel::list() const { return m_state->list.asObservable(); }
