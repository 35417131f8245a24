/*
 * Turns the shared watchlist store into the live rows of one category. Store changes rebuild the
 * rows, while quotes, market states and open positions update them in place; the page hears of it
 * through relays, as a whole list or as one changed cell. Pull-to-refresh writes the server's
 * answer to the store and not to the rows, so it takes the same path as a change made elsewhere.
 * Trade and remove taps are resolved to a row by index and passed to the shared gate and watchlist
 * helpers.
 */
#include "trade/watchlist/BVTradeOptionalChildAllViewModel.h"

#include "base/model/BVBaseViewModelPrivate.h"
#include "foundation/models/trade/BVPSPositionModel.h"
#include "foundation/stores/BVInstrumentStore.h"
#include "foundation/stores/BVPositionsStore.h"
#include "network/BVRequestService.h"
#include "rx/Rx.h"
#include "shared/endpoints/BVSharedEndpoints.h"
#include "socket/BVMarketSocketModel.h"
#include "socket/BVMarketSocketStateModel.h"
#include "socket/BVQuoteFeed.h"
#include "shared/market/BVMarketListRows.h"
#include "shared/market/BVTradeGate.h"
#include "base/model/BVBaseRefresh.h"
#include "base/model/ErrorTracker.h"

struct BVTradeOptionalChildAllViewModel::Private : BVBaseViewModel::Private {
    BVMarketListRows rows;
    rx::PublishRelay<QList<BVProductModel>> list;
    rx::PublishRelay<rx::Unit> reloadData;
    rx::PublishRelay<std::pair<int, BVProductModel>> updateItemCell;
    BVTradeGateRelays gate;
};

// An empty typeId gives the whole list; otherwise the matching rows in their watchlist order. With
// rows of types 1, 2, 1 and typeId "1", the first and third remain. No match gives an empty list.
QList<BVProductModel> watchlistCategory(const QList<BVProductModel>& watchlist, const QString& typeId) {
    if (typeId.isEmpty()) return watchlist;
    QList<BVProductModel> rows;
    for (const BVProductModel& row : watchlist)
        if (row.typeid_ == typeId) rows.append(row);
    return rows;
}

BVTradeOptionalChildAllViewModel::BVTradeOptionalChildAllViewModel(BVMarketListServices services)
    : BVBaseViewModel(std::make_shared<Private>()), m_services(std::move(services)) {}

BVTradeOptionalChildAllViewModel::~BVTradeOptionalChildAllViewModel() = default;

BVTradeOptionalChildAllViewModel::Private* BVTradeOptionalChildAllViewModel::d_func() const { return static_cast<Private*>(viewModelPrivate()); }

const QList<BVProductModel>& BVTradeOptionalChildAllViewModel::rows() const { return d_func()->rows.rows(); }

BVTradeOptionalChildAllViewModel::TradeOptionalOutput BVTradeOptionalChildAllViewModel::transform(const TradeOptionalInput& input) {
    Private* p = d_func();
    rx::DisposeBag& bag = disposeBag();
    BVPositionsStore* positions = m_services.positions;
    BVInstrumentStore* instruments = m_services.instruments;
    const QString typeId = input.typeId;

    // The store's watchlist is the one source of the rows, whoever wrote it.
    bag.insert(instruments->userProductList().asObservable().observeOn(m_services.mainScheduler).subscribe([p, typeId](const QList<BVProductModel>& watchlist) {
        // The order matters: the rows are replaced first, as quotes and taps look them up there,
        // then the page receives the list, and last the signal to reload it.
        p->rows.setRows(watchlistCategory(watchlist, typeId));
        p->list.accept(p->rows.rows());
        p->reloadData.accept(rx::Unit{});
    }));
    // Publishes the one changed row with its index, so that a single cell can be redrawn. An empty
    // index means no row to redraw, and nothing is sent.
    const auto cellChanged = [p](std::optional<qsizetype> index) {
        if (index) p->updateItemCell.accept({int(*index), p->rows.at(*index)});
    };
    bag.insert(m_services.quoteFeed->quotes().observeOn(m_services.mainScheduler).subscribe([p, cellChanged](const BVMarketSocketModel& quote) {
        cellChanged(p->rows.applyQuote(quote));
    }));
    bag.insert(m_services.quoteFeed->states().observeOn(m_services.mainScheduler).subscribe([p, cellChanged](const BVMarketSocketStateModel& s) {
        cellChanged(p->rows.applyState(s));
    }));
    bag.insert(positions->positionList().asObservable().observeOn(m_services.mainScheduler).subscribe([p](const QList<BVPSPositionModel>& groups) {
        // Counts can change on several rows at once, so the whole list goes out, but just when the
        // call reports a change.
        if (p->rows.applyOpenPositionCounts(groups)) p->list.accept(p->rows.rows());
    }));
    const std::shared_ptr<BVQuoteFeed> feed = m_services.quoteFeed;
    // startWith calls the feed once at binding with no indexes, before the page has reported any;
    // later reports replace the visible codes.
    bag.insert(input.scrollDidEnd.startWith(QList<int>()).subscribe([p, feed](const QList<int>& indexes) {
        feed->setVisibleCodes(p->rows.quoteCodes(indexes));
    }));

    // Pull-to-refresh: the watchlist from the server into the store (empty when logged out).
    const BVMarketListServices services = m_services;
    const ErrorTracker* errors = &error;
    const ActivityIndicator* hud = &hudLoading;
    // A new pull replaces the one still running, so the older answer cannot overwrite the newer in
    // the store.
    bag.insert(baserefreshOutputs.headerRefreshRespond.asObservable()
                   .flatMapLatest([services, errors, hud](const rx::Unit&) {
                       // isLoggedIn may be unset, and calling an empty std::function throws, so it
                       // is tested first; unset counts as logged in. Logged out, the empty list
                       // clears the store without a request, and the refresh still ends normally.
                       if (services.isLoggedIn && !services.isLoggedIn()) return rx::just(QList<BVProductModel>());
                       return hud->track(services.requests->requestJSON(BVEndpoint::userProduct(demoFlag(services))).asObservable())
                           .map(decodeProducts)
                           .catchError([errors](const rx::Error& failure) {
                               // The failure is reported and swallowed: the store keeps its
                               // watchlist, and the stream stays alive for the next pull.
                               errors->onError(failure);
                               return rx::empty<QList<BVProductModel>>();
                           });
                   })
                   .subscribe([this, instruments](const QList<BVProductModel>& watchlist) {
                       // The store subscription above turns this into new rows, here and in other
                       // pages that follow the store.
                       instruments->userProductList().accept(watchlist);
                       baseRefreshInputs.endHeaderRefresh.onNext(rx::Unit{});
                   }));

    // The index comes from a tap and the list may have shrunk since, so it is checked: with 3
    // rows, index 3 gives nullopt instead of reading past the end.
    const BVRowLookup rowAt = [p](int index) {
        return p->rows.contains(index) ? std::optional(p->rows.at(index)) : std::nullopt;
    };
    bag.insert(bindTradeGate(input.tradeTrigger, rowAt, m_services, triggerLoading, p->gate));
    bag.insert(bindWatchlistChange(input.removeTrigger, rowAt, false, m_services, triggerLoading));

    TradeOptionalOutput output;
    output.isRealName = isVerifiedOrLoggedOut(*m_services.session);
    output.realNameStatus = realNameStatus(*m_services.session);
    // The relay behind it does not replay, so the rows known now are put in front; a page that
    // subscribes after the store's first value still gets a list.
    output.list = p->list.asObservable().startWith(p->rows.rows());
    fillRowOutputs(output, *p);
    return output;
}
