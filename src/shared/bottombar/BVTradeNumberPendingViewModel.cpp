#include "shared/bottombar/BVTradeNumberPendingViewModel.h"

#include "base/model/BVBaseViewModelPrivate.h"
#include "base/alert/BVToastService.h"
#include "base/alert/BVUnconfirmedNotice.h"
#include "base/model/ActivityIndicator.h"
#include "foundation/models/account/BVBillInfo.h"
#include "foundation/stores/BVFundsStore.h"
#include "foundation/stores/BVPositionsStore.h"
#include "network/BVNetworkError.h"
#include "network/BVRecordRequests.h"
#include "network/BVRequestService.h"
#include "rx/MainScheduler.h"
#include "rx/Rx.h"
#include "shared/endpoints/BVSharedEndpoints.h"
#include "shared/keys/BVSharedNotificationNames.h"
#include "socket/BVMarketSocketModel.h"
#include "socket/BVQuoteFeed.h"
#include "socket/endpoints/BVSocketEndpoints.h"
#include "sys/NotificationCenter.h"

#include <variant>

QList<BVPSPositionItemModel> pendingOrdersForSymbol(const QList<BVPSPositionItemModel>& orders, const QString& symbol) {
    QList<BVPSPositionItemModel> kept;
    for (const BVPSPositionItemModel& order : orders)
        if (order.quoteCode == symbol) kept.append(order);
    return kept;
}

QList<BVPSPositionItemModel> applyQuote(const BVMarketSocketModel& quote, QList<BVPSPositionItemModel> orders) {
    for (BVPSPositionItemModel& order : orders) {
        order.buyPrice = quote.buyPrice;
        order.sellPrice = quote.salePrice;
    }
    return orders;
}

BVTradeNumberPendingViewModel::Services BVTradeNumberPendingViewModel::Services::live() {
    Services s;
    s.requests = BVRequestService::app();
    s.positions = &BVPositionsStore::shared();
    s.funds = &BVFundsStore::shared();
    s.quoteFeed = BVQuoteFeed::app();
    s.mainScheduler = rx::MainScheduler::instance();
    s.closeCompleted = [] { sys::NotificationCenter::defaultCenter().post(BVNotificationName::singleCloseComplete); };
    s.toast = BVToastService::app();
    return s;
}

namespace {

// The instrument's orders: its quote code, its orders as the store holds them, and the list shown,
// with the latest quote's prices on them. A step that changes nothing shown leaves `changed` off.
struct PendingOrdersState {
    QString code;
    QList<BVPSPositionItemModel> stored;
    QList<BVPSPositionItemModel> shown;
    bool changed = false;

    std::optional<BVPSPositionItemModel> order(const QString& id) const {
        for (const BVPSPositionItemModel& o : stored)
            if (o.id == id) return o;
        return std::nullopt;
    }
};

// What moves the list on: a new quote code (the store's list read again), a new store list, a quote.
struct PendingCodeChange {
    QString code;
};
using PendingOrdersChange = std::variant<PendingCodeChange, QList<BVPSPositionItemModel>, BVMarketSocketModel>;

PendingOrdersState pendingOrdersStep(PendingOrdersState state, const PendingOrdersChange& change, const BVPositionsStore& store) {
    state.changed = true;
    if (const auto* code = std::get_if<PendingCodeChange>(&change)) {
        state.code = code->code;
        state.stored = state.shown = pendingOrdersForSymbol(store.entrustOrderList().value(), state.code);
    } else if (const auto* all = std::get_if<QList<BVPSPositionItemModel>>(&change)) {
        state.stored = state.shown = pendingOrdersForSymbol(*all, state.code);
    } else {
        const auto& quote = std::get<BVMarketSocketModel>(change);
        state.changed = !quote.quoteCode.isEmpty() && quote.quoteCode == state.code;
        if (state.changed) state.shown = applyQuote(quote, state.stored);
    }
    return state;
}

// The cancellation, then the account's pending orders and the bill (whose margin the order held)
// reloaded together. A lost answer leaves it unknown: the notice stands until the list tells.
rx::Observable<rx::Unit> cancelPendingOrder(const BVTradeNumberPendingViewModel::Services& s, const ActivityIndicator& hud,
                                            const BVPSPositionItemModel& order) {
    using PendingAndBill = std::tuple<QList<BVPSPositionItemModel>, BVBillInfo>;
    const QString demoMode = order.demoMode;
    const auto reload = [s, demoMode] {
        return rx::zip(requestRecords<BVPSPositionItemModel>(*s.requests, BVEndpoint::entrustOrderList(QString(), demoMode)).asObservable(),
                       requestRecord<BVBillInfo>(*s.requests, BVEndpoint::userBill()).asObservable())
            .take(1)
            .map([s](const PendingAndBill& answers) {
                s.positions->entrustOrderList().accept(std::get<0>(answers));
                s.funds->userBillInfo().accept(std::get<1>(answers));
                return rx::Unit();
            });
    };
    // Tracked now: the reload may start after the view model has gone.
    const auto trackedReload = hud.track(rx::deferred(reload));
    return hud.track(s.requests->requestJSON(BVEndpoint::entrustOrderDelete(order.id, demoMode)).asObservable())
        .take(1)
        .catchError([s, reload](const rx::Error& e) {
            if (BVNetworkError::answerLost(e)) BVUnconfirmedNotice::holdUntil(s.toast, reload());
            return rx::empty<sys::JSON>();
        })
        .flatMap([trackedReload](const sys::JSON&) { return trackedReload; })
        .take(1)
        .doOnNext([s](const rx::Unit&) {
            if (s.closeCompleted) s.closeCompleted();
        })
        .catchError([](const rx::Error&) { return rx::empty<rx::Unit>(); });
}

} // namespace

struct BVTradeNumberPendingViewModel::Private : BVBaseViewModel::Private {
    Services s;
    // The view model's end: taps read with its trackers, so their chains end with it.
    rx::PublishSubject<rx::Unit> ended;
    explicit Private(Services services) : s(std::move(services)) {}
};

BVTradeNumberPendingViewModel::Private* BVTradeNumberPendingViewModel::d_func() const { return static_cast<Private*>(viewModelPrivate()); }

BVTradeNumberPendingViewModel::BVTradeNumberPendingViewModel() : BVTradeNumberPendingViewModel(Services::live()) {}
BVTradeNumberPendingViewModel::BVTradeNumberPendingViewModel(Services services)
    : BVBaseViewModel(std::make_shared<Private>(std::move(services))) {}
BVTradeNumberPendingViewModel::~BVTradeNumberPendingViewModel() {
    auto* d = d_func();
    d->ended.onNext(rx::Unit());
    setDisposeBag(rx::DisposeBag());
}

BVTradeNumberPendingViewModel::Output BVTradeNumberPendingViewModel::transform(const Input& input) {
    auto* d = d_func();
    const Services s = d->s;
    const BVPositionsStore* store = s.positions;
    const auto orders = rx::merge(input.quoteCode.map([](const QString& code) { return PendingOrdersChange(PendingCodeChange{code}); }),
                                  store->entrustOrderList().asObservable().map([](const QList<BVPSPositionItemModel>& all) { return PendingOrdersChange(all); }),
                                  s.quoteFeed->quotes().observeOn(s.mainScheduler).map([](const BVMarketSocketModel& quote) { return PendingOrdersChange(quote); }))
                            .scan(PendingOrdersState(), [store](const PendingOrdersState& state, const PendingOrdersChange& change) {
                                return pendingOrdersStep(state, change, *store);
                            })
                            .filter([](const PendingOrdersState& state) { return state.changed; })
                            .startWith(PendingOrdersState())
                            .shareReplay(1);
    const auto orderOf = [](const QString& id, const PendingOrdersState& state) { return std::pair{id, state.order(id)}; };

    // The edit screen's two reads change nothing on the server: a newer tap replaces an older one
    // whose reads still run, and only the newest tap's screen opens, with the order as the list
    // holds it when the answers are in.
    const auto edits = input.editTrigger.withLatestFrom(orders, orderOf)
                           .flatMapLatest([this, s, orders](const std::pair<QString, std::optional<BVPSPositionItemModel>>& tap) -> rx::Observable<EditContext> {
                               if (!tap.second) return rx::empty<EditContext>();
                               const QString id = tap.first;
                               return rx::zip(hudLoading.track(requestRecord<BVTradeInfoModel>(*s.requests, BVEndpoint::tradeNeedInfo(tap.second->futureId)).asObservable()),
                                              loading.track(requestRecord<BVTradeMarginLevelModel>(*s.requests, BVEndpoint::tradeMarginAlertLevel()).asObservable()),
                                              [](const BVTradeInfoModel& info, const BVTradeMarginLevelModel& levels) { return std::pair(info, levels); })
                                   .take(1)
                                   .withLatestFrom(orders, [id](const std::pair<BVTradeInfoModel, BVTradeMarginLevelModel>& answers, const PendingOrdersState& state) {
                                       return std::pair{answers, state.order(id)};
                                   })
                                   .compactMap([](const auto& ready) -> std::optional<EditContext> {
                                       if (!ready.second) return std::nullopt;
                                       return EditContext{*ready.second, ready.first.first, ready.first.second};
                                   })
                                   .catchError([](const rx::Error&) { return rx::empty<EditContext>(); });
                           })
                           .takeUntil(d->ended.asObservable())
                           .share();
    // One cancellation at a time. One under way outlives the view model: it runs in a subscription
    // of its own, whose end the tap's chain waits for through a subject that keeps it.
    const auto cancellations = input.deleteTrigger.withLatestFrom(orders, orderOf)
                                   .flatMapFirst([this, s](const std::pair<QString, std::optional<BVPSPositionItemModel>>& tap) {
                                       if (!tap.second) return rx::empty<rx::Unit>();
                                       const rx::ReplaySubject<rx::Unit> outcome{1};
                                       cancelPendingOrder(s, hudLoading, *tap.second).subscribe(outcome.asObserver());
                                       return outcome.asObservable();
                                   })
                                   .takeUntil(d->ended.asObservable());

    rx::keepRunning(disposeBag(), orders, edits, cancellations);
    const auto shown = orders.map([](const PendingOrdersState& state) { return state.shown; });
    return {rx::Driver<QList<BVPSPositionItemModel>>::fromTrusted(shown.observeOn(rx::SharingScheduler::current())), edits};
}
