/*
 * Turns the screen's triggers into shared streams about one pending order. A load fetches the
 * order, then its candles; loaded orders and saved changes meet in one scan whose latest result,
 * `shown`, is what quotes, fills, edits, cancellations and older candles are paired with, so none
 * of these has an effect before the first order arrives. Each request catches its failure inside
 * its flat map, which lets the outer stream outlive it and answer the next trigger. The order's
 * digits and reference price go into state outside the model, ahead of the subscribers that format
 * with it.
 */
#include "positions/pending/BVEntrustOrderDetailViewModel.h"

#include "base/model/BVBaseViewModelPrivate.h"
#include "base/alert/BVUnconfirmedNotice.h"
#include "base/model/ErrorTracker.h"
#include "chart/keys/BVChartNotificationNames.h"
#include "chart/keys/BVChartUserDefaultsKeys.h"
#include "chart/model/InstrumentReference.h"
#include "foundation/formatting/DateText.h"
#include "foundation/formatting/NumberText.h"
#include "foundation/keys/BVUserDefaults.h"
#include "foundation/stores/BVFundsStore.h"
#include "foundation/stores/BVPositionsStore.h"
#include "kit/app/Application.h"
#include "network/BVAPI.h"
#include "network/BVNetworkError.h"
#include "network/BVRecordRequests.h"
#include "network/BVRequestService.h"
#include "positions/endpoints/BVPositionsEndpoints.h"
#include "positions/services/BVCloseChain.h"
#include "rx/Rx.h"
#include "shared/endpoints/BVSharedEndpoints.h"
#include "socket/BVMarketSocketModel.h"
#include "socket/BVQuoteFeed.h"
#include "socket/UserEventRecords.h"
#include "socket/endpoints/BVSocketEndpoints.h"
#include "sys/Localization.h"
#include "sys/NotificationCenter.h"

#include <chrono>
#include <optional>
#include <variant>

namespace {

QString detailTitle(const char* key) { return sys::localized(QString::fromUtf8(key)) + QLatin1Char(':'); }

QString levelText(const QString& level, int digits) {
    // An empty level means none is set. Any other text, "0" included, goes through the number
    // formatting.
    return level.isEmpty() ? sys::localized(QStringLiteral("未设置")) : formattedDecimal(level, digits, true);
}

} // namespace

BVEntrustOrderDetailViewModel::Services BVEntrustOrderDetailViewModel::Services::live() { return live(BVPositionsServices::live()); }

BVEntrustOrderDetailViewModel::Services BVEntrustOrderDetailViewModel::Services::live(BVPositionsServices positions) {
    // `positions` is moved from here on, so the lines below read `s`; the reloads therefore listen
    // to the notification centre of the services passed in.
    Services s{std::move(positions)};
    // A function, not a stored string: each candle request reads the period of that moment.
    s.period = [] { return BVUserDefaults::string(BVUserDefaultsKey::kLinePeriod); };
    s.candleReloads = rx::merge(s.notifications->observe(BVNotificationName::kLineTimePeriod).mapToUnit(),
                                s.notifications->observe(kit::Application::willEnterForegroundNotification).mapToUnit());
    return s;
}

// Extends the base's private struct, so one allocation, owned by the base, holds both states.
struct BVEntrustOrderDetailViewModel::Private : BVBaseViewModel::Private {
    Services s;
};

namespace {

// What the detail shows moves on by an order loaded or a saved change folded into it.
using PendingChange = std::variant<BVPSPositionItemModel, BVEntrustOrderEditModel>;

// The scan step behind `shown`. A loaded order replaces everything, including changes folded in
// earlier; a saved change overwrites five fields and keeps the rest, such as the order number and
// quote code.
std::optional<BVPSPositionItemModel> pendingStep(std::optional<BVPSPositionItemModel> shown, const PendingChange& change) {
    if (const auto* loaded = std::get_if<BVPSPositionItemModel>(&change)) return *loaded;
    // A change saved before any order has loaded has nothing to fold into; the empty result is
    // dropped by the compactMap after the scan.
    if (!shown) return shown;
    const auto& saved = std::get<BVEntrustOrderEditModel>(change);
    // The change carries its price as text and the order as a number; text that does not parse
    // becomes 0.
    shown->price = strictDouble(saved.price).value_or(0);
    shown->nums = saved.nums;
    shown->multi = saved.multi;
    shown->stoploss = saved.stopLoss;
    shown->stopProfit = saved.stopProfit;
    return shown;
}

// A buy order takes the buy price, any other the sale price: with 1.25 and 1.20, a buy order shows
// 1.25. The digits come from the order, for quotes too.
QString pendingSidePrice(const BVPSPositionItemModel& order, double buyPrice, double salePrice) {
    return formattedText(order.isBuy() ? buyPrice : salePrice, int(order.priceDigits));
}

// An order loaded, then its first candles.
struct PendingLoad {
    BVPSPositionItemModel order;
    // Unset while the candles are still being fetched; an empty list means they were answered with
    // none or failed. `transform` splits each load on this difference.
    std::optional<QuoteList> bars;
};

} // namespace

// The base receives the Private first and the services are moved in afterwards, so nothing may use
// them during base construction.
BVEntrustOrderDetailViewModel::BVEntrustOrderDetailViewModel(Services services) : BVBaseViewModel(std::make_shared<Private>()) {
    auto* d = d_func();
    d->s = std::move(services);
}

BVEntrustOrderDetailViewModel::~BVEntrustOrderDetailViewModel() = default;

// The static cast holds because the constructor hands the base a Private of this class.
BVEntrustOrderDetailViewModel::Private* BVEntrustOrderDetailViewModel::d_func() const { return static_cast<Private*>(viewModelPrivate()); }

QList<BVTradeSuccessModel> BVEntrustOrderDetailViewModel::detailRows(const BVPSPositionItemModel& order) {
    const int digits = int(order.priceDigits);
    // The time is formatted only if its text parses as a number; otherwise the row stays, with an
    // empty value.
    const QString created = strictDouble(order.createTime) ? timestampDateTimeText(order.createTime) : QString();
    return {
        {detailTitle("交易账户"), sys::localized(order.demoMode == QLatin1String("1") ? QStringLiteral("模拟账户") : QStringLiteral("真实账户"))},
        {detailTitle("订单ID"), order.ordersn},
        {detailTitle("创建时间"), created},
        {detailTitle("止盈"), levelText(order.stopProfit, digits)},
        {detailTitle("止损"), levelText(order.stoploss, digits)},
        {detailTitle("抵金券"), QStringLiteral("$") + formattedDecimal(order.discount, 2, true)},
    };
}

// An empty `time` asks for no particular point, as first loads and reloads do; older bars pass a
// time. `progress` picks the indicator that shows the request running.
rx::Observable<QuoteList> BVEntrustOrderDetailViewModel::candles(const BVPSPositionItemModel& order, const QString& time,
                                                                 const ActivityIndicator& progress, bool emptyOnFailure) {
    auto* d = d_func();
    QString period = d->s.period();
    if (period.isEmpty()) period = QStringLiteral("5m");
    const BVAPI api = BVEndpoint::kLineData(order.futureId, period, order.isBuy() ? QStringLiteral("buy") : QStringLiteral("sale"), time, 1000);
    const auto bars = progress.track(d->s.requests->requestJSON(api).asObservable().map([](const sys::JSON& json) { return barsFromLines(json); }));
    // An empty list still reaches the subscriber, so a failed reload replaces the old bars.
    // Completing without a value leaves the bars already shown alone, as older candles need.
    return emptyOnFailure ? bars.catchAndReturn(QuoteList()) : bars.catchError([](const rx::Error&) { return rx::empty<QuoteList>(); });
}

rx::Observable<BVEntrustOrderDetailViewModel::EditData> BVEntrustOrderDetailViewModel::editData(const BVPSPositionItemModel& order) {
    auto* d = d_func();
    const BVPositionsServices& services = d->s;
    using Facts = std::tuple<BVTradeInfoModel, BVTradeMarginLevelModel>;
    // Both requests are built before the zip, so neither waits for the other's answer.
    auto info = hudLoading.track(requestRecord<BVTradeInfoModel>(*services.requests, BVEndpoint::tradeNeedInfo(order.futureId)).asObservable());
    auto levels = hudLoading.track(requestRecord<BVTradeMarginLevelModel>(*services.requests, BVEndpoint::tradeMarginAlertLevel()).asObservable());
    // The zip needs both answers. If either request fails it completes empty, no EditData comes
    // out, and a later tap can try again.
    return rx::zip(info, levels)
        .catchError([](const rx::Error&) { return rx::empty<Facts>(); })
        .map([order](const Facts& answers) { return EditData{order, std::get<0>(answers), std::get<1>(answers)}; });
}

rx::Observable<rx::Unit> BVEntrustOrderDetailViewModel::cancel(const BVPSPositionItemModel& order, const QString& account) {
    auto* d = d_func();
    // A copy, because the lambdas below capture it by value and run after this method has
    // returned.
    const BVPositionsServices services = d->s;
    // The pending orders and the bill (whose margin the order held) come back together.
    const auto reload = [services, account] { return reloadPendingOrdersAndBill(services, account); };
    // Emits only once the delete was answered and the reload after it has emitted, so
    // `deleteSuccess` follows refreshed lists.
    return hudLoading.track(services.requests->requestJSON(BVEndpoint::entrustOrderDelete(order.id, account)).asObservable())
        .catchError([services, reload](const rx::Error& e) {
            // A lost answer: the notice stands until the reloaded list tells.
            if (BVNetworkError::answerLost(e)) BVUnconfirmedNotice::holdUntil(services.toast, reload());
            // Completing empty skips the reload step below and the success value; after a lost
            // answer the reload has already been started for the notice.
            return rx::empty<sys::JSON>();
        })
        .flatMap([this, reload](const sys::JSON&) { return hudLoading.track(reload()); })
        .catchError([](const rx::Error&) { return rx::empty<rx::Unit>(); });
}

BVEntrustOrderDetailViewModel::PositionDetailOutput BVEntrustOrderDetailViewModel::transform(const PositionDetailInput& input) {
    auto* d = d_func();
    const BVPositionsServices services = d->s;
    // The starting value matters: withLatestFrom drops a trigger while its other side has none, so
    // a cancellation could be lost before the first flag.
    const auto account = demoFlags(services).startWith(QString()).shareReplay(1);

    // The order, then its first candles; a newer trigger drops a load still running.
    const QString ordersn = input.ordersn;
    // Shared because both `shown` and `lines` draw on it; unshared, each trigger would send the
    // requests twice.
    const auto loads = rx::merge(input.fetchData, reloadTrigger.asObservable())
                           .flatMapLatest([this, services, ordersn](const rx::Unit&) {
                               // The error tracker sits inside the catch, so it sees the failure
                               // before it is swallowed. Without the catch, one failure would end
                               // `loads` and a retry through `reloadTrigger` would do nothing.
                               return loading.track(error.track(services.requests->requestJSON(BVEndpoint::positionOrderDetail(ordersn)).asObservable()))
                                   .catchError([](const rx::Error&) { return rx::empty<sys::JSON>(); })
                                   .flatMap([this](const sys::JSON& json) {
                                       const BVPSPositionItemModel order(json);
                                       // Each load emits twice: the order at once with unset bars,
                                       // then the same order with its candles. Slow or failed
                                       // candles thus never hold back the rows.
                                       return candles(order, QString(), kLineLoading, true)
                                           .map([order](const QuoteList& bars) { return PendingLoad{order, bars}; })
                                           .startWith(PendingLoad{order, std::nullopt});
                                   });
                           })
                           .share();
    // The order shown: as loaded, with a saved change folded in at once, without a reload.
    const auto shown = rx::merge(loads.filter([](const PendingLoad& l) { return !l.bars; }).map([](const PendingLoad& l) { return PendingChange(l.order); }),
                                 input.editSuccessSubject.map([](const BVEntrustOrderEditModel& change) { return PendingChange(change); }))
                           .scan(std::optional<BVPSPositionItemModel>(), &pendingStep)
                           .compactMap([](const std::optional<BVPSPositionItemModel>& order) { return order; })
                           .doOnNext([](const BVPSPositionItemModel& order) {
                               // Placed before shareReplay, this runs once per change of the
                               // order, not per subscriber, and before any of them formats a price
                               // or rebuilds the chart.
                               setPriceDigits(int(order.priceDigits));
                               setReferencePrice(order.closePrice);
                           })
                           .shareReplay(1);
    // Combiner for withLatestFrom: the trigger gives only the moment, the order gives the value.
    const auto orderOf = [](const auto&, const BVPSPositionItemModel& order) { return order; };

    // Quotes come on any thread; this order's reach the screen on the main thread.
    const auto quotes = services.quoteFeed->quotes()
                            .observeOn(services.mainScheduler)
                            .withLatestFrom(shown, [](const BVMarketSocketModel& quote, const BVPSPositionItemModel& order) { return std::pair{quote, order}; })
                            .filter([](const auto& pair) { return pair.first.quoteCode == pair.second.quoteCode; })
                            .share();
    const auto orderType = shown.map([](const BVPSPositionItemModel& order) { return order.orderType; }).startWith(QString()).shareReplay(1);
    // The order's own prices fill in until a matching quote arrives.
    const auto price = rx::merge(shown.map([](const BVPSPositionItemModel& o) { return pendingSidePrice(o, o.buyPrice, o.sellPrice); }),
                                 quotes.map([](const auto& pair) { return pendingSidePrice(pair.second, pair.first.buyPrice, pair.first.salePrice); }))
                           .startWith(QString())
                           .shareReplay(1);
    const auto rows = shown.map(&detailRows).startWith(QList<BVTradeSuccessModel>()).shareReplay(1);

    // Candles: the first ones of each load, again on a new period or back in front; older ones one
    // request at a time.
    const auto lines = rx::merge(loads.compactMap([](const PendingLoad& l) { return l.bars; }),
                                 d->s.candleReloads.withLatestFrom(shown, orderOf).flatMapLatest([this](const BVPSPositionItemModel& order) {
                                     // `candles` reads the stored period again, so a reload after
                                     // a period change asks for the new one; a newer reload drops
                                     // the one running.
                                     return candles(order, QString(), hudLoading, true);
                                 }))
                           .startWith(QuoteList())
                           .shareReplay(1);
    // The time goes out as text, 600 as "600". Asks that arrive during a request are dropped, not
    // queued, and empty answers are filtered out, so subscribers only get bars to prepend.
    const auto older = input.loadMoreData.withLatestFrom(shown, [](qint64 time, const BVPSPositionItemModel& order) { return std::pair{time, order}; })
                           .flatMapFirst([this](const auto& ask) { return candles(ask.second, QString::number(ask.first), hudLoading, false); })
                           .filter([](const QuoteList& bars) { return !bars.empty(); })
                           .share();
    // A fill of another order becomes an empty string and is filtered out; only this order's
    // number passes.
    const auto delivered = services.fills.withLatestFrom(shown, [](const BVMarketSocketEntrustModel& fill, const BVPSPositionItemModel& order) {
                                             return fill.ordersn == order.ordersn ? fill.ordersn : QString();
                                         })
                               .filter([](const QString& number) { return !number.isEmpty(); })
                               .share();
    // At most two change preparations per 500 ms; the newest pair of answers wins.
    const auto edit = input.editTrigger.throttle(std::chrono::milliseconds(500), services.mainScheduler)
                          .withLatestFrom(shown, orderOf)
                          .flatMapLatest([this](const BVPSPositionItemModel& order) { return editData(order); })
                          .share();
    // One cancellation per confirmation, of the order shown.
    const auto deleted = input.deleteTrigger.withLatestFrom(shown, orderOf)
                             .withLatestFrom(account, [](const BVPSPositionItemModel& order, const QString& a) { return std::pair{order, a}; })
                             .flatMapFirst([this](const auto& ask) { return cancel(ask.first, ask.second); })
                             .doOnNext([services](const rx::Unit&) {
                                 // The callback is optional. Running it ahead of the share calls
                                 // it once per cancellation, however many subscribers there are.
                                 if (services.closeCompleted) services.closeCompleted();
                             })
                             .share();

    // Ties the streams to the model's dispose bag, so the shared ones do not depend on the
    // screen's subscriptions. `loads` and `account` are also reached through the streams built on
    // them.
    rx::keepRunning(disposeBag(), account, orderType, price, rows, shown, lines, older, quotes, delivered, edit, deleted);
    // Filled by position, so the order must match PositionDetailOutput. Several fields share a
    // type: swapping `lines` with `older`, or `delivered` with `price`, would still compile.
    return {lines, rows, shown, edit, deleted, quotes.map([](const auto& pair) { return pair.first; }), orderType, older, delivered, price};
}
