#include "trade/watchlist/BVTradeEditViewModel.h"

#include "network/BVAPI.h"
#include "network/BVRequestService.h"
#include "rx/Rx.h"
#include "shared/endpoints/BVSharedEndpoints.h"
#include "trade/endpoints/BVTradeEndpoints.h"

struct BVTradeEditViewModel::State {
    rx::BehaviorRelay<QList<BVProductModel>> currentList{{}};
    QList<BVProductModel> deletedList;
    QStringList original;
    rx::PublishRelay<rx::Unit> confirmSuccess;
};

QString joinedIds(const QList<BVProductModel>& rows) {
    QStringList ids;
    for (const BVProductModel& row : rows) ids.append(row.id);
    return ids.join(QLatin1Char(','));
}

BVTradeEditViewModel::BVTradeEditViewModel()
    : BVTradeEditViewModel(BVRequestService::app()) {}

BVTradeEditViewModel::BVTradeEditViewModel(std::shared_ptr<BVRequestService> requests)
    : m_requests(std::move(requests)), m_state(std::make_shared<State>()) {}

BVTradeEditViewModel::~BVTradeEditViewModel() = default;

BVTradeEditViewModel::TradeEditOutput BVTradeEditViewModel::transform(const TradeEditInput& input) {
    const std::shared_ptr<State> state = m_state;
    rx::DisposeBag& bag = disposeBag();
    bag.insert(input.original.subscribe([state](const QStringList& ids) { state->original = ids; }));
    bag.insert(input.dataList.subscribe([state](const QList<BVProductModel>& rows) { state->currentList.accept(rows); }));
    bag.insert(input.allSelectedRelay.subscribe([state](bool marked) {
        QList<BVProductModel> rows = state->currentList.value();
        for (BVProductModel& row : rows) row.isSelect = marked;
        state->currentList.accept(rows);
    }));
    bag.insert(input.deleteRelay.subscribe([state](const rx::Unit&) {
        QList<BVProductModel> kept;
        for (const BVProductModel& row : state->currentList.value()) (row.isSelect ? state->deletedList : kept).append(row);
        state->currentList.accept(kept);
    }));

    // Delete (when something was removed and not yet deleted), then sort; a newer save replaces
    // a running one and a failure ends the save.
    const std::shared_ptr<BVRequestService> requests = m_requests;
    const ActivityIndicator* hud = &hudLoading;
    const auto send = [requests, hud](const BVAPI& api) {
        return hud->track(requests->requestJSON(api).asObservable()).map([](const sys::JSON&) { return rx::Unit{}; });
    };
    bag.insert(input.confirmSubject
                   .flatMapLatest([state, send](const rx::Unit&) {
                       const QString order = joinedIds(state->currentList.value());
                       const auto sort = [send, order](const rx::Unit&) { return send(BVEndpoint::sortUserProduct(order)); };
                       const rx::Observable<rx::Unit> deletion =
                           state->deletedList.isEmpty()
                               ? rx::just(rx::Unit{})
                               : send(BVEndpoint::deleteUserProduct(joinedIds(state->deletedList))).doOnNext([state](const rx::Unit&) {
                                     state->deletedList.clear();
                                 });
                       return deletion.flatMap(sort).catchError([](const rx::Error&) { return rx::empty<rx::Unit>(); });
                   })
                   .subscribe([state](const rx::Unit&) { state->confirmSuccess.accept(rx::Unit{}); }));

    const rx::Observable<QList<BVProductModel>> current = state->currentList.asObservable();
    TradeEditOutput output;
    output.hasChange = current.map([state](const QList<BVProductModel>& rows) {
        if (rows.size() != state->original.size()) return true;
        for (qsizetype i = 0; i < rows.size(); ++i)
            if (rows.at(i).id != state->original.at(i)) return true;
        return false;
    });
    output.list = current.skip(1);
    output.isAllSelected = current.map([](const QList<BVProductModel>& rows) {
        return std::all_of(rows.begin(), rows.end(), [](const BVProductModel& row) { return row.isSelect; });
    });
    output.isAnySelected = current.map([](const QList<BVProductModel>& rows) {
        return std::any_of(rows.begin(), rows.end(), [](const BVProductModel& row) { return row.isSelect; });
    });
    output.confirmSuccess = state->confirmSuccess.asObservable();
    output.noData = current.map([](const QList<BVProductModel>& rows) { return rows.isEmpty(); });
    return output;
}
