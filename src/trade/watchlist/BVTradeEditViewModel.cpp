/*
 * Keeps the edited watchlist in currentList, the one state from which the screen's list and flags
 * are derived. Screen edits replace it whole, while mark-all and delete rewrite it here; removed
 * rows collect in deletedList until the server has accepted their deletion. A confirm turns both
 * lists into an optional delete request followed by a sort request, and confirmSuccess fires after
 * the sort. The outputs are lazy maps over currentList, so they see the state as it is when a
 * value passes.
 */
#include "trade/watchlist/BVTradeEditViewModel.h"

#include "base/model/BVBaseViewModelPrivate.h"
#include "base/model/ActivityIndicator.h"
#include "network/BVAPI.h"
#include "network/BVRequestService.h"
#include "rx/Rx.h"
#include "shared/endpoints/BVSharedEndpoints.h"
#include "trade/endpoints/BVTradeEndpoints.h"

struct BVTradeEditViewModel::Private : BVBaseViewModel::Private {
    rx::BehaviorRelay<QList<BVProductModel>> currentList{{}};
    // Grows over several removals: removing B and later D and E leaves B, D, E for one request.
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
    : BVBaseViewModel(std::make_shared<Private>()), m_requests(std::move(requests)) {}

BVTradeEditViewModel::~BVTradeEditViewModel() = default;

BVTradeEditViewModel::Private* BVTradeEditViewModel::d_func() const { return static_cast<Private*>(viewModelPrivate()); }

BVTradeEditViewModel::TradeEditOutput BVTradeEditViewModel::transform(const TradeEditInput& input) {
    const std::shared_ptr<Private> p = sharedD<Private>();
    rx::DisposeBag& bag = disposeBag();
    bag.insert(input.original.subscribe([p](const QStringList& ids) { p->original = ids; }));
    bag.insert(input.dataList.subscribe([p](const QList<BVProductModel>& rows) { p->currentList.accept(rows); }));
    // Starts from currentList, not from the screen's copy, so the rows keep the latest order. The
    // ids stay the same and hasChange with them.
    bag.insert(input.allSelectedRelay.subscribe([p](bool marked) {
        QList<BVProductModel> rows = p->currentList.value();
        for (BVProductModel& row : rows) row.isSelect = marked;
        p->currentList.accept(rows);
    }));
    bag.insert(input.deleteRelay.subscribe([p](const rx::Unit&) {
        QList<BVProductModel> kept;
        // Each row goes to exactly one side: with B and D marked in A, B, C, D, deletedList gains
        // B and D and `kept` is A, C. The new list is published after the loop, so observers never
        // see a half-split one.
        for (const BVProductModel& row : p->currentList.value()) (row.isSelect ? p->deletedList : kept).append(row);
        p->currentList.accept(kept);
    }));

    // Delete (when something was removed and not yet deleted), then sort; a save asked for while
    // one runs is dropped (the first wins) and a failure ends the save.
    const std::shared_ptr<BVRequestService> requests = m_requests;
    const ActivityIndicator* hud = &hudLoading;
    const auto send = [requests, hud](const BVAPI& api) {
        return hud->track(requests->requestJSON(api).asObservable()).map([](const sys::JSON&) { return rx::Unit{}; });
    };
    bag.insert(input.confirmSubject
                   .flatMapFirst([p, send](const rx::Unit&) {
                       // Joined at the confirm, so the sort sent after the delete carries the
                       // order of that moment.
                       const QString order = joinedIds(p->currentList.value());
                       const auto sort = [send, order](const rx::Unit&) { return send(BVEndpoint::sortUserProduct(order)); };
                       // With nothing to delete, a single ready value takes the place of the
                       // request and the sort starts at once.
                       const rx::Observable<rx::Unit> deletion =
                           p->deletedList.isEmpty()
                               ? rx::just(rx::Unit{})
                               : send(BVEndpoint::deleteUserProduct(joinedIds(p->deletedList))).doOnNext([p](const rx::Unit&) {
                                     // Runs when the delete has answered and before flatMap starts
                                     // the sort, so a failing sort finds the list already cleared.
                                     p->deletedList.clear();
                                 });
                       // Caught inside the inner stream: an error that got out would end the
                       // subscription to confirmSubject, and later taps would do nothing. The
                       // empty stream completes without a value, so confirmSuccess stays silent
                       // and the next confirm is accepted.
                       return deletion.flatMap(sort).catchError([](const rx::Error&) { return rx::empty<rx::Unit>(); });
                   })
                   .subscribe([p](const rx::Unit&) { p->confirmSuccess.accept(rx::Unit{}); }));

    const rx::Observable<QList<BVProductModel>> current = p->currentList.asObservable();
    TradeEditOutput output;
    output.hasChange = current.map([p](const QList<BVProductModel>& rows) {
        // The size test also keeps original.at(i) in range below. Position counts: against 1, 2, 3
        // the list 2, 1, 3 is a change, and moving the row back clears it.
        if (rows.size() != p->original.size()) return true;
        for (qsizetype i = 0; i < rows.size(); ++i)
            if (rows.at(i).id != p->original.at(i)) return true;
        return false;
    });
    // currentList replays its value on subscribing; the screen already holds that one.
    output.list = current.skip(1);
    // True for an empty list, as all_of is; isAnySelected is false there.
    output.isAllSelected = current.map([](const QList<BVProductModel>& rows) {
        return std::all_of(rows.begin(), rows.end(), [](const BVProductModel& row) { return row.isSelect; });
    });
    output.isAnySelected = current.map([](const QList<BVProductModel>& rows) {
        return std::any_of(rows.begin(), rows.end(), [](const BVProductModel& row) { return row.isSelect; });
    });
    output.confirmSuccess = p->confirmSuccess.asObservable();
    output.noData = current.map([](const QList<BVProductModel>& rows) { return rows.isEmpty(); });
    return output;
}
