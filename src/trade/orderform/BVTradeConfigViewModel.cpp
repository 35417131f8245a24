/*
 * Composes one order from the page's inputs and derives its prices and amounts. `transform`
 * subscribes to the inputs; their handlers write plain state in `Private` and then run `reprice`
 * (prices, then amounts) or just `remargin` (amounts), which push results into the relays that
 * `outputs` exposes. `apply` fills the same state from a page load, and until then the derivations
 * return early. A confirmation goes through `attempt`, which reads that state, runs the checks and
 * hands the order to `configOrder`.
 */
#include "trade/orderform/BVTradeConfigViewModelPrivate.h"

#include "base/orderform/BVMarginSheetStep.h"
#include "foundation/formatting/NumberText.h"
#include "foundation/formatting/TextHelpers.h"
#include "foundation/models/account/FundsPanelModel.h"
#include "foundation/stores/BVAccountStore.h"
#include "foundation/stores/BVFundsStore.h"
#include "network/BVAPI.h"
#include "network/BVRequestService.h"
#include "rx/BehaviorRelay.h"
#include "socket/BVQuoteFeed.h"
#include "sys/Localization.h"
#include "shared/order/BVTradeOrderPath.h"
#include "trade/order/TradeOrderParams.h"

#include <QDebug>

namespace {

// Accepts a value only when it differs from the held one, so a quote that leaves a price unchanged
// does not wake that relay's subscribers. `T` is deduced from both arguments, which is why callers
// wrap values for optional relays in `std::optional(...)`.
template <class T>
void acceptChanged(const rx::BehaviorRelay<T>& relay, const T& value) {
    if (!(relay.value() == value)) relay.accept(value);
}

// A relay's values once it has one.
template <class T>
rx::Driver<T> configPresentValues(const rx::BehaviorRelay<std::optional<T>>& relay) {
    // Dropping the empty state keeps bindings from running before the relay has been filled; after
    // that a new subscriber gets the current value at once.
    return relay.asObservable().compactMap([](const std::optional<T>& v) { return v; }).asDriverOnErrorComplete();
}

} // namespace

BVTradeConfigViewModel::Services BVTradeConfigViewModel::Services::live() {
    BVFundsStore& funds = BVFundsStore::shared();
    Services s{BVOrderServices::live()};
    s.demoFlags = BVAccountStore::shared().demoAccount().asObservable();
    s.storeBill = [&funds](const BVBillInfo& bill) { funds.userBillInfo().accept(bill); };
    // The explicit reference return type is needed: a plain lambda would deduce a value type and
    // try to copy the shared path. The path is looked up at each call, not when the services are
    // built.
    s.orderPath = []() -> BVTradeOrderPath& { return BVTradeOrderPath::shared(); };
    return s;
}

// Recomputes everything that hangs on the side or the quote. It does nothing before the page's
// price data are there, and it ends in `remargin` because the amounts depend on the order price
// set here.
void BVTradeConfigViewModel::Private::reprice() {
    if (!panel) return;
    const Sides data{panel->buyPrice, panel->salePrice};
    const int side = orderType.value();
    const QString now = TradeOrderRules::currentRealTimePrice(side, live, data, digits());
    acceptChanged(realTime, std::optional(now));
    acceptChanged(navPrice, std::optional(TradeOrderRules::navPrice(side, now)));
    // A pending price counts once the page has given one.
    if (buyType.value() == 1 || limitPrice) {
        // With type 2 and no `limitPrice` this block is skipped, so `orderPrice` and `trend` keep
        // their earlier values; on the first load of a closed instrument `orderPrice` is thus
        // still empty. The fallback to an empty string is reached only for type 1.
        const QString price = TradeOrderRules::currentOrderPrice(buyType.value(), side, live, data, digits(), limitPrice.value_or(QString()));
        acceptChanged(orderPrice, std::optional(price));
        acceptChanged(trend, TradeOrderRules::riseOrFall(price, panel->closePrice));
    }
    remargin();
}

// `quoteCode` is empty until the first load, so the emptiness test stops a quote without a code
// from matching. This only stores the quote; the caller has to run `reprice` for the prices to
// follow.
bool BVTradeConfigViewModel::Private::followQuote() {
    if (!lastQuote || quoteCode.isEmpty() || lastQuote->quoteCode != quoteCode) return false;
    quote.accept(*lastQuote);
    live = Sides{lastQuote->buyPrice, lastQuote->salePrice};
    return true;
}

// Derives the amounts from lots, leverage, voucher and order price. It needs `info` but not the
// price data, and an order price not yet known goes into the rules as an empty string.
void BVTradeConfigViewModel::Private::remargin() {
    if (!info) return;
    const QString price = orderPrice.value().value_or(QString());
    const double c = TradeOrderRules::cashDeposit(*info, lots, price);
    // The leverage plays no part in this figure; it enters below, where `payDeposit` and
    // `totalAmount` both start from the same `c`.
    acceptChanged(cash, c);
    const QString deduction = TradeOrderRules::infoCouponValue(coupon, lots);
    acceptChanged(infoCoupon, deduction);
    acceptChanged(couponUsable, TradeOrderRules::couponEnable(coupon, lots));
    acceptChanged(pay, std::optional(TradeOrderRules::payDeposit(c, multi)));
    acceptChanged(total, std::optional(TradeOrderRules::totalAmount(c, multi, info->charge, deduction)));
}

// Uses plain `accept`, so the range and default are sent again even when unchanged. A call that
// wants the live quote before one has matched leaves the previous range standing.
void BVTradeConfigViewModel::Private::rebound(bool fromLive) {
    if (!panel || !info || (fromLive && !live)) return;
    const Sides data{panel->buyPrice, panel->salePrice};
    const auto range = TradeOrderRules::entrustRange(
        TradeOrderRules::sidePrice(orderType.value(), fromLive ? live : std::nullopt, data), orderType.value(), digits());
    minEntrust.accept(range.minEntrustPrice);
    maxEntrust.accept(range.maxEntrustPrice);
    defaultEntrust.accept(range.defaultEntrustValue);
}

// The order of steps matters: `quoteCode` must be set before `followQuote`, and `panel`, `info`,
// `buyType` and `multi` before the closing `rebound` and `reprice`, which read them all between
// them.
void BVTradeConfigViewModel::Private::apply(const BVTradeConfigPageData& data) {
    s.setChartInstrument(data.basic.priceDigits, data.prices.closePrice);
    s.storeBill(data.bill);
    quoteCode = data.basic.quoteCode;
    // A quote may have arrived before the code was known; it is matched now instead of waiting for
    // the next one. The result can be ignored because `reprice` runs at the end anyway.
    followQuote();
    panel = data.prices;
    const bool isClosed = data.basic.status == QLatin1String("0") || data.basic.tradeStatus == QLatin1String("0");
    closed.accept(isClosed);
    // Either flag closes the market: status "1" with tradeStatus "0" gives closed and type 2. This
    // is set on each load, replacing the type held before.
    buyType.accept(isClosed ? 2 : 1);
    levels = data.levels;
    info = data.info;
    priceDigits.accept(data.info.priceDigits);
    detail.accept(data.info);
    name.accept(data.info.name);
    feature.accept(data.info.feature);
    unitPrice.accept(data.info.unitPrice);
    charge.accept(data.info.charge);
    buyNums.accept(data.info.buyNums);
    unitNum.accept(localizedDecimalText(data.info.unitNum) + QLatin1Char(' ') + data.detail.contractUnit);
    lotSizeUnit.accept(data.detail.tradeUnit);
    minMax.accept(std::pair(localizedDecimalText(data.info.minNums), localizedDecimalText(data.info.limitNums)));
    const QStringList offered = data.info.multi.split(QLatin1Char(','));
    // The list goes out before `defaultMulti` below, so a subscriber to both knows the choices
    // when the default arrives.
    multis.accept(offered);
    // A stored leverage the instrument no longer offers gives way to its default.
    const QString stored = s.setting(QStringLiteral("Config") + data.info.quoteCode);
    // With "50,100" offered, a stored "200" and a default of "100", the result is "100"; a stored
    // "50" would be kept.
    const QString chosen = !stored.isEmpty() && offered.contains(stored) ? stored : data.info.defaultMulti;
    // Only an empty leverage is filled in, so one chosen before or between loads survives a
    // reload.
    if (multi.isEmpty()) multi = chosen;
    defaultMulti.accept(chosen);
    coupons.accept(data.coupons);
    couponCount.accept(int(data.coupons.size()));
    // `false` makes the range come from the price data just loaded, even if `followQuote` has set
    // a live quote above.
    rebound(false);
    reprice();
}

BVTradeConfigViewModel::BVTradeConfigViewModel() : BVTradeConfigViewModel(Services::live()) {}
BVTradeConfigViewModel::BVTradeConfigViewModel(Services services) : BVBaseViewModel(std::make_shared<Private>(std::move(services))) {}
BVTradeConfigViewModel::~BVTradeConfigViewModel() {
    // Ends the subscriptions while the members still exist. The bindings hold the address of
    // `kLineLoading`, which as a member of this class is destroyed before anything in the base
    // class.
    setDisposeBag(rx::DisposeBag());
    qDebug().noquote() << "BVTradeConfigViewModel 已经被释放";
}

// The cast holds because the constructor always hands the base a `Private` of this class.
BVTradeConfigViewModel::Private* BVTradeConfigViewModel::d_func() const { return static_cast<Private*>(viewModelPrivate()); }

// The count rises once `attempt` has passed its checks and its stream is tracked, and falls when
// that stream ends; an attempt turned down by a check does not raise it.
bool BVTradeConfigViewModel::isConfirming() const { return d_func()->confirming.count() > 0; }

// Dereferences `info`, so it must be present; `attempt` tests that before it can get here. The
// values are read at the call, so edits made while the margin sheet was open are included.
TradeOrderParams BVTradeConfigViewModel::Private::orderParams() const {
    TradeOrderParams params;
    params.detailModel = *info;
    params.currentOrderPrice = TradeOrderParams::canonical(orderPrice.value().value_or(QString()));
    params.orderType = orderType.value();
    params.buyType = buyType.value();
    params.lotSize = TradeOrderParams::canonical(lots);
    params.currentMulti = multi;
    params.couponId = TradeOrderRules::couponId(coupon);
    params.couponEnable = couponUsable.value();
    params.payDeposit = pay.value().value_or(QString());
    // A protection switched off is sent as an empty price, while its text stays in `tpText` or
    // `slText` and counts again once it is switched on.
    params.stopProfitPrice = tpOn ? TradeOrderParams::canonical(tpText) : QString();
    params.stopLossPrice = slOn ? TradeOrderParams::canonical(slText) : QString();
    params.demoMode = s.demoFlag();
    return params;
}

namespace {

// One order through the app's path, sent when subscribed; the stream ends when the path has
// finished. The path outlives the page: the store learns of the order also after the page has
// gone, and the page hears nothing more.
rx::Observable<BVTradeConfigOrderNews> configOrder(BVTradeOrderPath& path, const TradeOrderParams& params) {
    // `path` is captured by reference and must outlive the subscription; `params` is copied, so
    // later edits to the form do not reach an order already sent.
    return rx::Observable<BVTradeConfigOrderNews>::create([&path, params](const rx::Observer<BVTradeConfigOrderNews>& page) {
        path.place(params.tradeOrder(), params.demoMode,
                   {[page](const BVTradeConfigModel& order) { page.onNext({order, false}); },
                    [page](BVTradeOrderPath::Outcome outcome, const std::optional<BVTradeConfigModel>& order, bool reloaded) {
                        // The second news needs a placed order and a finished reload. If the
                        // reload fails, the page has had only the first news, and the stream just
                        // completes.
                        if (outcome == BVTradeOrderPath::Outcome::placed && order && reloaded) page.onNext({*order, true});
                        // Has to run for every outcome: without completion `flatMapFirst` would go
                        // on dropping confirmations.
                        page.onCompleted();
                    }});
        // Nothing is cancelled on disposal, so an order already handed over runs on.
        return rx::Disposable();
    });
}

} // namespace

// One confirmation: the prices must pass the take-profit and stop-loss checks and the funds must
// cover the total; a low margin level asks the sheet first, whose first answer places the order
// (as the form stands then) or ends the attempt. The stream ends when the attempt is over, so that
// confirmations meanwhile are dropped.
rx::Observable<BVTradeConfigOrderNews> BVTradeConfigViewModel::Private::attempt(const std::shared_ptr<Private>& p,
                                                                                const ActivityIndicator* overlay) {
    // The checks and the order need all three parts of the page data. The empty stream completes
    // at once, which leaves the next confirmation free to start.
    if (!p->info || !p->levels || !p->panel) return rx::empty<BVTradeConfigOrderNews>();
    const std::optional<FundsPanelModel> funds = p->s.fundsPanel();
    if (!funds) return rx::empty<BVTradeConfigOrderNews>();
    const int side = p->orderType.value();
    const QString price = p->orderPrice.value().value_or(QString());
    // The stop-loss is checked only if the take-profit raised nothing, so at most one message is
    // shown per attempt.
    const auto failed = TradeOrderRules::takeProfitCheck(p->tpOn, side, p->tpText, price, p->info->unitPrice)
                            .or_else([&] { return TradeOrderRules::stopLossCheck(p->slOn, side, p->slText, price, p->info->unitPrice); });
    if (failed) {
        p->toast.onNext(TradeOrderRules::priceCheckMessage(*failed, p->info->priceDigits));
        return rx::empty<BVTradeConfigOrderNews>();
    }
    const QString amount = p->total.value().value_or(QString());
    // Compares the total, not just the deposit, with the usable balance. On failure the page is
    // told to open the deposit route and the attempt is over.
    if (!TradeOrderRules::fundsCheck(amount, funds->usableBalance)) {
        p->pushDeposit.onNext(p->s.demoFlag());
        return rx::empty<BVTradeConfigOrderNews>();
    }
    // The order and the reloads after it run under the blocking overlay; the sheet's question does not.
    const auto order = [p, overlay] { return overlay->track(configOrder(p->s.orderPath(), p->orderParams())); };
    const auto check = TradeOrderRules::marginLevelCheck(p->s.marginReminderOn(), amount, funds->equity, funds->margin, *p->levels);
    // `rx::deferred` puts off building the order until the tracked stream is subscribed, so
    // returning from here sends nothing by itself.
    if (!check.warn) return p->confirming.track(rx::deferred(order));
    const MarginWarning sheet{std::optional(side), check.nowLevel, check.tipLevel, {}, {}};
    const auto ask = [p](const MarginWarning& asked) { p->pushMargin.onNext(asked); };
    // `confirming` tracks the question and the order together, so further taps are dropped while
    // the sheet is open; the overlay starts only with the answer.
    return p->confirming.track(BVMarginSheetStep::sureAnswer(sheet, ask).flatMap([order](const rx::Unit&) { return order(); }));
}

BVTradeConfigViewModel::TradeConfigOutput BVTradeConfigViewModel::transform(const TradeConfigInput& input) {
    const std::shared_ptr<Private> p = sharedD<Private>();
    rx::DisposeBag& bag = disposeBag();
    const ErrorTracker* errors = &error;
    const ActivityIndicator* tracker = &loading;

    // Subscribed before the loads are bound, so that a `getData` firing right on subscription
    // already finds the id.
    bag.insert(input.futureId.subscribe([p](const QString& id) { p->futureId = id; }));
    Private::bindLoads(p, input.getData, reloadTrigger.asObservable(), errors, tracker, bag);

    // `Private` has no lock, so quotes are moved to the main scheduler before they touch its
    // state. Each one is kept in `lastQuote`, but only a matching one reprices.
    bag.insert(p->s.quoteFeed->quotes().observeOn(p->s.mainScheduler).subscribe([p](const BVMarketSocketModel& quote) {
        p->lastQuote = quote;
        if (p->followQuote()) p->reprice();
    }));
    // Repeating the same side is filtered out, since `rebound` would send the default pending
    // price again.
    bag.insert(input.orderType.distinctUntilChanged().subscribe([p](int side) {
        p->orderType.accept(side);
        p->rebound(true);
        p->reprice();
    }));
    bag.insert(input.buyType.subscribe([p](int type) {
        p->buyType.accept(type);
        p->rebound(true);
        p->reprice();
    }));
    // Any text, even an empty one, makes `limitPrice` present, and from then on `reprice` also
    // computes the order price for type 2.
    bag.insert(input.limitPrice.subscribe([p](const QString& price) {
        p->limitPrice = price;
        p->reprice();
    }));
    bag.insert(input.lotSize.subscribe([p](const QString& lots) {
        p->lots = lots;
        p->lotEcho.accept(lots);
        p->remargin();
    }));
    bag.insert(input.selectMulti.subscribe([p](const QString& multi) {
        p->multi = multi;
        // The same key is read by `apply` on the next load. Before the first load there is no code
        // to store under, so the choice is kept in `multi` alone.
        if (p->info) p->s.setSetting(QStringLiteral("Config") + p->info->quoteCode, multi);
        p->remargin();
    }));
    bag.insert(input.couponSelectModel.subscribe([p](const std::optional<Coupon>& coupon) {
        p->coupon = coupon;
        p->couponValue.accept(TradeOrderRules::couponValue(coupon));
        // The voucher is stored first, so if the page answers with new lots at once, the amounts
        // already count it. Clearing the voucher leaves the lots as they are.
        if (coupon) p->outputLots.accept(TradeOrderRules::outputLotSize(*coupon, p->lots));
        p->remargin();
    }));
    bag.insert(input.oneClickLotSize.subscribe([p](const QString& lots) {
        // Only proposes lots to the page; `lots` itself changes when they come back through the
        // `lotSize` input.
        if (!lots.isEmpty()) p->outputLots.accept(lots);
    }));
    bag.insert(input.couponTrigger.subscribe([p](const rx::Unit&) { p->pushCoupons.onNext({p->coupons.value(), p->coupon}); }));
    bag.insert(input.stopProfitIsOn.subscribe([p](bool on) { p->tpOn = on; }));
    bag.insert(input.stopProfitPrice.subscribe([p](const QString& text) { p->tpText = text; }));
    bag.insert(input.stopLossIsOn.subscribe([p](bool on) { p->slOn = on; }));
    bag.insert(input.stopLossPrice.subscribe([p](const QString& text) { p->slText = text; }));
    bag.insert(input.takeProfitOnSubject.subscribe([p](const rx::Unit&) {
        const QString price = TradeOrderRules::defaultTakeProfitPrice(p->orderPrice.value().value_or(QString()), p->orderType.value(), p->digits());
        // An empty result means no default could be given, and the earlier one stays. The proposal
        // reaches `tpText` only through the `stopProfitPrice` input.
        if (!price.isEmpty()) p->defaultTakeProfit.accept(price);
    }));
    bag.insert(input.stopLessOnSubject.subscribe([p](const rx::Unit&) {
        const QString price = TradeOrderRules::defaultStopLossPrice(p->orderPrice.value().value_or(QString()), p->orderType.value(), p->digits());
        if (!price.isEmpty()) p->defaultStopLoss.accept(price);
    }));
    // One order per confirmation: nothing new starts while one runs.
    bag.insert(input.confirmTrigger.flatMapFirst([p, overlay = &hudLoading](const rx::Unit&) { return Private::attempt(p, overlay); })
                   .subscribe([placed = p->placed, detailPage = p->detailPage](const BVTradeConfigOrderNews& told) {
                       // The same order can come twice: first as placed, then as listed for the
                       // success page.
                       if (told.listed) detailPage.onNext(told.order);
                       else placed.onNext(told.order);
                   }));
    // The id is passed as a function, so a chart load reads the current one rather than the one at
    // binding.
    const BVTradeConfigCandles::Output candles = BVTradeConfigCandles::bind(
        {input.chartTrigger, p->orderType.asObservable(), input.loadMoreData,
         [p] { return p->futureId; },
         p->s.requests, &kLineLoading, &hudLoading},
        bag);

    return p->outputs(candles);
}

// The values fill `TradeConfigOutput` by position, so their order must follow its fields. Many
// neighbours share a type: swapping `minEntrust` and `maxEntrust` would still compile. Relays with
// a starting value emit at once, such as `couponValue` with "0.00", while the optional ones wait
// for data.
BVTradeConfigViewModel::TradeConfigOutput BVTradeConfigViewModel::Private::outputs(const BVTradeConfigCandles::Output& candles) const {
    return {
        priceDigits.asDriver(),
        configPresentValues(name),
        configPresentValues(feature),
        configPresentValues(navPrice),
        configPresentValues(unitNum),
        configPresentValues(realTime),
        trend.asDriver(),
        configPresentValues(lotSizeUnit),
        configPresentValues(minMax),
        configPresentValues(buyNums),
        configPresentValues(orderPrice),
        orderType.asDriver(),
        cash.asDriver(),
        configPresentValues(multis),
        configPresentValues(defaultMulti),
        configPresentValues(pay),
        configPresentValues(charge),
        configPresentValues(total),
        configPresentValues(detail),
        configPresentValues(lotEcho),
        configPresentValues(defaultEntrust),
        configPresentValues(minEntrust),
        configPresentValues(maxEntrust),
        configPresentValues(unitPrice),
        coupons.asDriver(),
        pushCoupons.asObservable(),
        couponValue.asDriver(),
        couponCount.asDriver(),
        placed.asObservable(),
        detailPage.asObservable(),
        configPresentValues(defaultTakeProfit),
        configPresentValues(defaultStopLoss),
        pushDeposit.asObservable(),
        pushMargin.asObservable(),
        couponUsable.asDriver(),
        configPresentValues(outputLots),
        infoCoupon.asDriver(),
        s.demoFlags.asDriver(QString()),
        closed.asDriver(),
        buyType.asDriver(),
        configPresentValues(quote),
        toast.asObservable(),
        candles.lineModel,
        candles.prependModel,
    };
}
