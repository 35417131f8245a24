/*
 * Decides when the order form's candles are loaded and turns the answers into two streams, whole
 * lists and older pages. Showings of the chart, side changes and app events each become a
 * CandleLoad, and the merged loads run through one chain that ends in the lists subject. Older
 * bars run through a separate chain. One CandleState, shared by the closures, remembers the side,
 * whether the chart is shown and whether its bars are out of date.
 */
#include "trade/orderform/BVTradeConfigCandles.h"

#include "base/model/ActivityIndicator.h"
#include "chart/host/BVKLinePeriods.h"
#include "chart/keys/BVChartNotificationNames.h"
#include "chart/model/KLineModelV2.h"
#include "kit/app/Application.h"
#include "network/BVAPI.h"
#include "network/BVRequestService.h"
#include "rx/Rx.h"
#include "shared/endpoints/BVSharedEndpoints.h"
#include "sys/NotificationCenter.h"
#include "trade/kline/BVChartViewModel.h"

#include <memory>

namespace BVTradeConfigCandles {

namespace {

// Held by shared_ptr because the closures go on using it after bind has returned.
struct CandleState {
    bool shown = false;
    bool stale = false;
    bool hasBars = false;
    bool sideKnown = false;
    int side = 1;
};

struct CandleLoad {
    QString futureId;
    int side = 1;
    bool fromShowing = false; // counted by the chart's own loading, else by the blocking one
};

} // namespace

// Side 1 asks for "buy" prices and every other value for "sale". An empty time is sent for a whole
// list, a bar's start for older bars.
BVAPI candleRequest(const QString& futureId, int orderType, const QString& time) {
    return BVEndpoint::kLineData(futureId, BVKLinePeriods::storedPeriod(), orderType == 1 ? QStringLiteral("buy") : QStringLiteral("sale"), time,
                            1000);
}

Output bind(const Input& input, rx::DisposeBag& bag) {
    auto state = std::make_shared<CandleState>();
    const auto futureId = input.futureId;
    const std::shared_ptr<BVRequestService> requests = input.requests;
    // Each load dereferences its indicator, so both have to be set and to outlive the
    // subscriptions made here.
    const ActivityIndicator* chartLoading = input.kLineLoading;
    const ActivityIndicator* blocking = input.hudLoading;

    // The first side is the start; each later one makes the shown bars stale and reloads them now
    // while the chart is shown.
    auto sideReloads = input.orderType.distinctUntilChanged()
                           .map([state](int side) {
                               // With sides 1, 2 while the chart is shown, 1 is only recorded and
                               // 2 starts a load. While hidden, 2 only sets stale, and the next
                               // showing loads.
                               const bool changed = state->sideKnown;
                               state->sideKnown = true;
                               state->side = side;
                               if (changed) state->stale = true;
                               return changed && state->shown;
                           })
                           .filter([](bool reload) { return reload; })
                           .map([state, futureId](bool) { return CandleLoad{futureId(), state->side, false}; });
    auto showings = input.chartTrigger
                        .map([state](bool shown) {
                            state->shown = shown;
                            // Showing the chart again with current bars loads nothing.
                            return shown && (!state->hasBars || state->stale);
                        })
                        .filter([](bool load) { return load; })
                        .map([state, futureId](bool) { return CandleLoad{futureId(), state->side, true}; });
    auto& center = sys::NotificationCenter::defaultCenter();
    // These load whether or not the chart is shown, always with the side and instrument held at
    // that moment.
    auto events = rx::merge(center.observe(BVNotificationName::kLineTimePeriod), center.observe(kit::Application::didBecomeActiveNotification))
                      .map([state, futureId](const sys::Notification&) { return CandleLoad{futureId(), state->side, false}; });

    // The subject replays nothing, so lineModel needs its subscriber before the first list
    // arrives.
    rx::PublishSubject<QuoteList> lists;
    // Loads without an instrument are dropped before flatMapLatest, so they do not cancel a
    // running one. A newer load does, which keeps a slow answer for the old side from replacing
    // the new side's bars.
    bag.insert(rx::merge(showings, sideReloads, events)
                   .filter([](const CandleLoad& load) { return !load.futureId.isEmpty(); })
                   .flatMapLatest([requests, chartLoading, blocking](const CandleLoad& load) {
                       // The error is caught inside the inner stream; caught further out, one
                       // failed request would end the chain and no later load would run.
                       auto bars = requests->requestList(candleRequest(load.futureId, load.side, QString()))
                                       .asObservable()
                                       .map([](const QList<sys::JSON>& lines) { return barsFromLines(lines); })
                                       .catchError([](const rx::Error&) { return rx::empty<QuoteList>(); });
                       return (load.fromShowing ? chartLoading : blocking)->track(bars);
                   })
                   .filter([](const QuoteList& bars) { return !bars.empty(); })
                   .subscribe([state, lists](const QuoteList& bars) {
                       // Reached only with a non-empty list. After a failed or empty load stale
                       // keeps its value, so the next showing tries again.
                       state->hasBars = true;
                       state->stale = false;
                       lists.onNext(bars);
                   }));

    // One page of older bars at a time: a request while one runs is ignored.
    auto older = input.loadMoreData
                     .flatMapFirst([requests, blocking, state, futureId](qint64 time) {
                         // The side and instrument are read when the page is requested, and the
                         // time goes out as decimal text. CandleState is left unchanged by older
                         // pages.
                         auto bars = requests->requestList(candleRequest(futureId(), state->side, QString::number(time)))
                                         .asObservable()
                                         .map([](const QList<sys::JSON>& lines) { return barsFromLines(lines); })
                                         .catchError([](const rx::Error&) { return rx::empty<QuoteList>(); });
                         // Paging counts as blocking loading, not as the chart's own.
                         return blocking->track(bars);
                     })
                     .filter([](const QuoteList& bars) { return !bars.empty(); });
    return {lists.asObservable().asDriverOnErrorComplete(), older.asDriverOnErrorComplete()};
}

} // namespace BVTradeConfigCandles
