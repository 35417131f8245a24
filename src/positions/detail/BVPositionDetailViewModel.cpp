/*
 * Turns an order number and the screen's taps into the streams that the detail screen shows.
 * transform loads the order and folds loaded orders, saved levels and live quotes into one
 * DetailState through detailStep; price, profits and rows are all read from that state. Candles,
 * edit data, quick closing and the share poster are requests made with the order at hand. Codes
 * set by follow let the quote and delivery streams pick out this order. Outputs that carry state
 * replay their last value, while one-time events do not.
 */
#include "positions/detail/BVPositionDetailViewModel.h"

#include "base/model/BVBaseViewModelPrivate.h"
#include "base/display/RightToLeft.h"
#include "chart/host/BVKLinePeriods.h"
#include "chart/keys/BVChartUserDefaultsKeys.h"
#include "chart/model/InstrumentReference.h"
#include "foundation/device/BVClock.h"
#include "foundation/formatting/NumberText.h"
#include "foundation/keys/BVUserDefaults.h"
#include "kit/app/Application.h"
#include "network/BVAPI.h"
#include "network/BVRequestService.h"
#include "positions/endpoints/BVPositionsEndpoints.h"
#include "positions/services/BVCloseChain.h"
#include "positions/results/BVCloseSuccessManage.h"
#include "rx/Rx.h"
#include "shared/endpoints/BVSharedEndpoints.h"
#include "socket/BVMarketSocketModel.h"
#include "socket/BVQuoteFeed.h"
#include "sys/NotificationCenter.h"
#include "base/model/ErrorTracker.h"
#include "chart/keys/BVChartNotificationNames.h"

#include <QDebug>
#include <variant>

// Candles are asked for by price side: order type 2 gives buy, and any other text, an empty one
// included, gives sale.
QString detailCandleSide(const QString& orderType) {
    return orderType == QLatin1String("2") ? QStringLiteral("buy") : QStringLiteral("sale");
}

BVPositionDetailViewModel::Services BVPositionDetailViewModel::Services::live() { return live(BVPositionsServices::live()); }

// Adds what this screen needs to the shared position services: the candle period, the reload
// signal and the layout direction.
BVPositionDetailViewModel::Services BVPositionDetailViewModel::Services::live(BVPositionsServices positions) {
    Services s{std::move(positions)};
    // Read from the defaults at each call, so a request made after a period change uses the new
    // one. With nothing stored it is 5m.
    s.period = [] {
        const QString period = BVUserDefaults::string(BVUserDefaultsKey::kLinePeriod);
        return period.isEmpty() ? QStringLiteral("5m") : period;
    };
    // Both signals are reduced to a plain unit, since the reload reads the period afresh and needs
    // nothing from the notification.
    s.candleReloads = rx::merge(s.notifications->observe(BVNotificationName::kLineTimePeriod).mapToUnit(),
                                s.notifications->observe(kit::Application::didBecomeActiveNotification).mapToUnit());
    s.rightToLeft = [] { return isInterfaceRightToLeft(); };
    return s;
}

// The codes the stream threads match, set on the main thread as each order comes.
struct BVPositionDetailViewModel::Private : BVBaseViewModel::Private {
    BVFollowedCode quoteCode;
    BVFollowedCode ordersn;
};

// The cast holds because the constructor below hands the base class an object of this very type.
BVPositionDetailViewModel::Private* BVPositionDetailViewModel::d_func() const { return static_cast<Private*>(viewModelPrivate()); }

BVPositionDetailViewModel::BVPositionDetailViewModel(Services services) : BVBaseViewModel(std::make_shared<Private>()), m_services(std::move(services)) {}

BVPositionDetailViewModel::~BVPositionDetailViewModel() { qDebug().noquote() << "BVPositionDetailViewModel deinit"; }

namespace {

// What moves the detail on: an order loaded, a level saved into the order, a quote of its instrument.
struct LevelSaved {
    // Tells which level the text belongs to: true for the take-profit, false for the stop-loss.
    bool takeProfit = false;
    QString text;
};
using DetailEvent = std::variant<BVPSPositionItemModel, LevelSaved, BVMarketSocketModel>;

// The order with its figures after each event. A level or a quote before any order changes nothing.
struct DetailState {
    std::optional<BVPSPositionItemModel> order;
    BVPositionDetailFigures figures;
    double profit = 0;                         // the figures' at a build, the quote's result after
    std::optional<BVMarketSocketModel> quote;  // the quote this step applied
    bool built = false;                        // this step built the figures from the order
    // False for a step that ignored its event; transform filters such states out, so they reach no
    // output.
    bool moved() const { return built || quote; }
};

bool detailInHistory(const BVPSPositionItemModel& order) { return order.inHistory == QLatin1String("1"); }

// One step of the fold, from the last state and an event to the next state. A loaded order
// replaces the held one and a saved level is written into it, and both rebuild the figures; a
// quote moves the figures that are there. A quote before the first order leaves built false and
// quote empty, so moved() is false.
DetailState detailStep(DetailState state, const DetailEvent& event, bool rightToLeft) {
    // These two marks describe a single step. Without the reset, an ignored event would pass as a
    // repeat of the step before it.
    state.built = false;
    state.quote.reset();
    if (const auto* loaded = std::get_if<BVPSPositionItemModel>(&event)) {
        state.order = *loaded;
    } else if (!state.order) {
        return state;
    } else if (const auto* level = std::get_if<LevelSaved>(&event)) {
        (level->takeProfit ? state.order->stopProfit : state.order->stoploss) = level->text;
    } else {
        const auto& quote = std::get<BVMarketSocketModel>(event);
        // The quote carries the existing figures on. Returning here leaves built false, so the
        // rows are not sent again for each quote.
        state.profit = state.figures.applyQuote(*state.order, quote.buyPrice, quote.salePrice);
        state.quote = quote;
        return state;
    }
    // Reached by a loaded order and by a saved level. The profit goes back to the figure of this
    // build until the next quote applies.
    state.figures = BVPositionDetailFigures::build(*state.order, rightToLeft);
    state.profit = state.figures.profitLoss;
    state.built = true;
    return state;
}

} // namespace

// First loads and reloads pass an empty `time`, and asks for older bars pass the chart's start
// value. A failed request becomes an empty list, so the error does not end the outer stream. The
// caller picks the indicator: kLineLoading for an order's first candles, hudLoading for reloads
// and older bars.
rx::Observable<QuoteList> BVPositionDetailViewModel::candles(const BVPSPositionItemModel& order, const QString& time,
                                                             const ActivityIndicator& progress) {
    const BVAPI api = BVEndpoint::kLineData(order.futureId, m_services.period ? m_services.period() : QStringLiteral("5m"),
                                       detailCandleSide(order.orderType), time, 1000);
    return progress.track(m_services.requests->requestJSON(api).asObservable().take(1).map([](const sys::JSON& json) { return barsFromLines(json); }).catchAndReturn(QuoteList()));
}

// Runs for each built state before that state is shared, so the codes and the chart's digits are
// set by the time subscribers see the order. A saved level comes through here too and sets the
// same codes again.
void BVPositionDetailViewModel::follow(const BVPSPositionItemModel& order) {
    auto* d = d_func();
    d->quoteCode.set(order.quoteCode);
    d->ordersn.set(order.ordersn);
    // The chart's shared instrument: its time-share colour and its long-press change read these.
    setPriceDigits(int(order.priceDigits));
    setReferencePrice(order.closePrice);
}

// The tracker sits inside the catch and so sees a failure before it is swallowed. The caller gets
// no value then, which keeps the outer stream alive for another fetch or reload.
rx::Observable<BVPSPositionItemModel> BVPositionDetailViewModel::orderDetail(const QString& ordersn) {
    return loading.track(error.track(m_services.requests->requestJSON(BVEndpoint::positionOrderDetail(ordersn)).asObservable().take(1)))
        .map([](const sys::JSON& json) { return BVPSPositionItemModel(json); })
        .catchError([](const rx::Error&) { return rx::empty<BVPSPositionItemModel>(); });
}

// Pairs the order as it was at the tap with freshly loaded trade info. On a failure nothing is
// emitted, so no edit screen opens and a later tap can try again.
rx::Observable<BVPositionDetailViewModel::EditData> BVPositionDetailViewModel::editData(const BVPSPositionItemModel& order) {
    return hudLoading.track(m_services.requests->requestJSON(BVEndpoint::tradeNeedInfo(order.futureId)).asObservable().take(1))
        .map([order](const sys::JSON& json) { return EditData{order, BVTradeInfoModel(json)}; })
        .catchError([](const rx::Error&) { return rx::empty<EditData>(); });
}

rx::Observable<rx::Unit> BVPositionDetailViewModel::closeNow(const BVPSPositionItemModel& order, const QString& account) {
    // The collector learns the order before the request, so its event is never missed.
    m_services.closer->waitForOrder(order.ordersn);
    BVCloseChain chain{&m_services, &hudLoading, &error, account, {order.ordersn}, false};
    return chain.run(BVEndpoint::tradeCloseOrder(order.id, account));
}

// The poster's bars: the order's last 30 of a period by its age, on the other side's prices.
rx::Observable<std::vector<KLineModel>> BVPositionDetailViewModel::posterBars(const BVPSPositionItemModel& order) {
    const QDateTime now = m_services.clock->now();
    const auto created = strictDouble(order.createTime);
    // The creation time counts in seconds, and the division turns the age into minutes: created at
    // 1000 with the clock at 4600 is 3600 seconds, or 60 minutes. If the text is no number, the
    // period stays empty.
    const QString period = created ? periodForOrderAge((double(now.toSecsSinceEpoch()) - *created) / 60.0, QStringLiteral("1d")) : QString();
    const QString side = order.isBuy() ? QStringLiteral("sale") : QStringLiteral("buy");
    // Seconds with three decimals, so 1500 milliseconds become 1.500.
    const QString time = QString::number(double(now.toMSecsSinceEpoch()) / 1000.0, 'f', 3);
    // A failed request gives an empty list instead of an error, so the share card still opens,
    // just without bars.
    return hudLoading.track(m_services.requests->requestJSON(BVEndpoint::kLineData(order.futureId, period, side, time, 30)).asObservable().take(1))
        .map([](const sys::JSON& json) { return KLineModel::fromLines(json); })
        .catchAndReturn(std::vector<KLineModel>());
}

BVPositionDetailViewModel::PositionDetailOutput BVPositionDetailViewModel::transform(const PositionDetailInput& input) {
    auto* d = d_func();
    const rx::SchedulerPtr main = m_services.mainScheduler;
    // The empty starting value lets withLatestFrom pass a close tap even before the first demo
    // flag has come.
    const auto account = demoFlags(m_services).startWith(QString()).shareReplay(1);
    // Replaying the number lets a later reload ask for the same order without the screen sending
    // it again.
    const auto requested = input.ordersn.startWith(QString()).shareReplay(1);

    // The order asked for: a newer load abandons the running one; an order in the history is told.
    const auto fetched = rx::merge(input.fetchData, reloadTrigger.asObservable())
                             .withLatestFrom(requested)
                             .flatMapLatest([this](const QString& number) { return orderDetail(number); })
                             .share();
    // An order in the history is told here and left out of `loaded`, so it gets no figures, rows
    // or candles.
    const auto movedToHistory = fetched.map(&detailInHistory).startWith(false).shareReplay(1);
    const auto loaded = fetched.filter([](const BVPSPositionItemModel& order) { return !detailInHistory(order); });

    // The order and its figures: built from each loaded order and each saved level, carried on by
    // its quotes, which come on the main thread.
    const auto detail = rx::merge(loaded.map([](const BVPSPositionItemModel& order) { return DetailEvent(order); }),
                                  input.takeProfit.map([](const QString& text) { return DetailEvent(LevelSaved{true, text}); }),
                                  input.stopLoss.map([](const QString& text) { return DetailEvent(LevelSaved{false, text}); }),
                                  m_services.quoteFeed->quotesFor(d->quoteCode).observeOn(main).map([](const BVMarketSocketModel& q) { return DetailEvent(q); }))
                            .scan(DetailState(), [rightToLeft = m_services.rightToLeft](const DetailState& state, const DetailEvent& event) {
                                // The direction is asked for at each step, and a missing function
                                // counts as left to right.
                                return detailStep(state, event, rightToLeft && rightToLeft());
                            })
                            .filter([](const DetailState& state) { return state.moved(); })
                            .doOnNext([this](const DetailState& state) {
                                // Quotes skip this, as they leave the order's codes and reference
                                // price as they are.
                                if (state.built) follow(*state.order);
                            })
                            .share();
    // Taps and reloads take their order from here. Before the first load there is no state, so
    // withLatestFrom drops them. A state that gets past moved() holds an order, because both a
    // build and an applied quote require one, and this is what allows orderOf to dereference it.
    const auto latest = detail.shareReplay(1);
    const auto built = detail.filter([](const DetailState& state) { return state.built; });
    const auto orderOf = [](const auto&, const DetailState& state) { return *state.order; };

    // What shows a state; a new order reaches the screen as the order, its figures, then its rows.
    const auto order = built.map([](const DetailState& state) { return *state.order; }).shareReplay(1);
    // Passes the steps that applied a quote. It is shared without a replay, so a late subscriber
    // waits for the next quote instead of getting an old one.
    const auto quote = detail.compactMap([](const DetailState& state) { return state.quote; }).share();
    const auto price = detail.map([](const DetailState& state) { return state.figures.currentPriceText; }).startWith(QString()).shareReplay(1);
    // The two profits have no starting value, so the screen hears nothing of them before the first
    // order; the price text and the lists start empty instead.
    const auto profit = detail.map([](const DetailState& state) { return state.profit; }).shareReplay(1);
    const auto netProfit = detail.map([](const DetailState& state) { return state.figures.netProfitLoss; }).shareReplay(1);
    const auto netPl = detail.map([](const DetailState& state) { return state.figures.netPl; }).startWith(QList<BVPLExplainModel>()).shareReplay(1);
    const auto pl = detail.map([](const DetailState& state) { return state.figures.pl; }).startWith(QList<BVPLExplainModel>()).shareReplay(1);
    // Taken from the builds alone, so a quote does not reload the table; the profit row gets its
    // live figure from `profit`.
    const auto rows = built.map([](const DetailState& state) { return state.figures.rows; }).startWith(QList<BVTradeSuccessModel>()).shareReplay(1);

    // Candles: each loaded order's, and the latest order's again on a period change or a return to
    // the foreground; older bars one request at a time, later asks dropped meanwhile.
    const auto lines = rx::merge(loaded.flatMapLatest([this](const BVPSPositionItemModel& o) { return candles(o, QString(), kLineLoading); }),
                                 m_services.candleReloads.observeOn(main).withLatestFrom(latest, orderOf).flatMapLatest([this](const BVPSPositionItemModel& o) {
                                     return candles(o, QString(), hudLoading);
                                 }))
                           .startWith(QuoteList())
                           .shareReplay(1);
    // The start value sent by the chart becomes the request's time. Empty answers, which include
    // failures, are filtered out, so the chart is not asked to prepend nothing.
    const auto prepend = input.loadMoreData.withLatestFrom(latest, [](qint64 start, const DetailState& state) { return std::pair{start, *state.order}; })
                             .flatMapFirst([this](const auto& ask) { return candles(ask.second, QString::number(ask.first), hudLoading); })
                             .filter([](const QuoteList& bars) { return !bars.empty(); })
                             .share();
    // Matched against the order number that follow sets, so it moves along with the loaded order.
    const auto delivered = deliveriesOf(m_services, d->ordersn).share();
    // At most one tap in 500 milliseconds passes, and a newer one replaces a request that is still
    // running, so a burst of taps does not open several edit screens.
    const auto edit = input.editTrigger.throttle(std::chrono::milliseconds(500), main)
                          .withLatestFrom(latest, orderOf)
                          .flatMapLatest([this](const BVPSPositionItemModel& o) { return editData(o); })
                          .share();
    // A close tap opens the close sheet, or with quick close closes at once: one at a time, and
    // none after one has gone through.
    const auto closeTaps = input.closeTrigger.withLatestFrom(latest, orderOf).share();
    // Read once per call of transform, so a change of the setting does not affect a screen that is
    // already bound. It gives one of the two closing outputs a source and leaves the other empty,
    // so a tap cannot both open the sheet and close at once.
    const bool quickClose = m_services.quickClose && m_services.quickClose();
    const auto closed = !quickClose ? rx::empty<rx::Unit>()
                                    : closeTaps.withLatestFrom(account, [](const BVPSPositionItemModel& o, const QString& a) { return std::pair{o, a}; })
                                          .flatMapFirst([this](const auto& close) { return closeNow(close.first, close.second); })
                                          .take(1)
                                          .share();
    // The poster, with the figures as they stand when its bars come.
    const auto share = input.shareTrigger.withLatestFrom(latest, orderOf)
                           .flatMapLatest([this](const BVPSPositionItemModel& o) { return posterBars(o); })
                           .withLatestFrom(latest, [](const std::vector<KLineModel>& bars, const DetailState& state) {
                               return ShareData{bars, *state.order, state.figures.netProfitLoss, state.figures.currentPrice};
                           })
                           .share();

    // Keeps the streams subscribed under the dispose bag, so the fetch that the screen sends right
    // after transform is received and the replaying outputs fill up before the screen subscribes
    // to them.
    rx::keepRunning(disposeBag(), account, requested, movedToHistory, latest, order, quote, price, profit, netProfit, netPl, pl,
                    rows, lines, prepend, delivered, edit, closed, share);
    // The values are matched to the output's fields by position. pl and netPl have the same type,
    // so swapping them would still compile and show the wrong explanation.
    return {lines, prepend, rows, order, quote, price, profit, netProfit, pl, netPl, movedToHistory, delivered, edit,
            quickClose ? rx::empty<BVPSPositionItemModel>() : closeTaps, closed, share};
}
