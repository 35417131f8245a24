#pragma once

#include "rx/BehaviorRelay.h"
#include "rx/Observable.h"
#include "rx/PublishRelay.h"

#include <QString>
#include <functional>
#include <optional>

class ActivityIndicator;
struct BVMarketListServices;
struct BVProductModel;

// The order form to open: instrument id, quote code and order type.
struct BVTradeOrderRequest {
    QString futureId;
    QString quoteCode;
    int orderType = 1;
    friend bool operator==(const BVTradeOrderRequest&, const BVTradeOrderRequest&) = default;
};

// What the trade gate of a live list tells its screen.
struct BVTradeGateRelays {
    rx::PublishRelay<QString> openVerifytipVC;  // the identity state that blocks the trade
    rx::PublishRelay<QString> openBinderTipVC;  // "1" no phone, "2" no e-mail
    rx::PublishRelay<BVTradeOrderRequest> pushBuy;
};

// What a live list's output takes from its state alike in the market lists and the watchlist: the
// reload (one at once), the repriced rows and the gate's three prompts.
template <class Output, class State>
void fillRowOutputs(Output& output, const State& state) {
    output.reloadData = state.reloadData.asObservable().startWith(rx::Unit{});
    output.updateItemCell = state.updateItemCell.asObservable();
    output.openVerifytipVC = state.gate.openVerifytipVC.asObservable();
    output.openBinderTipVC = state.gate.openBinderTipVC.asObservable();
    output.pushBuy = state.gate.pushBuy.asObservable();
}

// The row at an index of a list's current rows; none when the rows no longer hold it.
using BVRowLookup = std::function<std::optional<BVProductModel>(int index)>;

// Trade taps of a list through the trade gate (see checkTradeAccess), the latest tap only; taps
// before a user is known and taps on rows no longer there are ignored.
rx::Disposable bindTradeGate(const rx::Observable<int>& taps, BVRowLookup rowAt, const BVMarketListServices& services,
                             const ActivityIndicator& tracker, const BVTradeGateRelays& relays);

// Add (or remove) taps of a list: the change, the watchlist reload, the store's watchlist
// replaced and, 0.1 s later, the toast; a tap while a change runs is dropped, nothing after a
// failure.
rx::Disposable bindWatchlistChange(const rx::Observable<int>& taps, BVRowLookup rowAt, bool add,
                                   const BVMarketListServices& services, const ActivityIndicator& tracker);
