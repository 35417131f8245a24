#include "positions/pending/BVEntrustOrderEditViewModel.h"

#include "base/model/BVBaseViewModelPrivate.h"
#include "base/alert/BVUnconfirmedNotice.h"
#include "base/model/ActivityIndicator.h"
#include "base/model/ErrorTracker.h"
#include "base/orderform/BVMarginSheetStep.h"
#include "foundation/formatting/NumberText.h"
#include "foundation/formatting/TextHelpers.h"
#include "foundation/models/account/FundsPanelModel.h"
#include "foundation/rules/TradeOrderRules.h"
#include "foundation/stores/BVFundsStore.h"
#include "foundation/stores/BVPositionsStore.h"
#include "network/BVNetworkError.h"
#include "network/BVRequestService.h"
#include "positions/endpoints/BVPositionsEndpoints.h"
#include "rx/Rx.h"
#include "socket/BVMarketSocketModel.h"
#include "socket/BVQuoteFeed.h"
#include "socket/UserEventRecords.h"
#include "socket/endpoints/BVSocketEndpoints.h"

#include <variant>

namespace {

// An order type text as a number: 1 when empty or not a whole number.
int editOrderType(const QString& text) {
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? value : 1;
}

QString editFixed(const QString& text, int digits) { return formattedDecimal(text, digits, false); }

// The figures the price, lots and leverage give: the margin, what it costs at the leverage and the total.
struct EditAmounts {
    QString price;
    QString lots;
    QString multi;
    double cash = 0;
    QString pay;
    QString total;
};

// The take-profit and stop-loss blocks as the user left them.
struct EditLevels {
    bool takeProfitOn = false;
    QString takeProfit;
    bool stopLossOn = false;
    QString stopLoss;
};

// What a save tap comes to: a refused level, too little money, the margin warning, the saved change.
struct EditRefused {
    QString message;
};
struct EditShortOfFunds {
    QString demoMode;
};
using EditSaveOutcome = std::variant<EditRefused, EditShortOfFunds, BVTradeMarginWarning, BVEntrustOrderEditModel>;

template <class T>
rx::Observable<T> editOutcomesOf(const rx::Observable<EditSaveOutcome>& outcomes) {
    return outcomes.compactMap([](const EditSaveOutcome& outcome) -> std::optional<T> {
        if (const T* value = std::get_if<T>(&outcome)) return *value;
        return std::nullopt;
    });
}

rx::Observable<rx::Unit> reloadPendingOrders(const BVPositionsServices& services, const QString& demoMode) {
    return services.requests->requestJSON(BVEndpoint::entrustOrderList(QString(), demoMode)).asObservable().map([services](const sys::JSON& json) {
        services.positions->entrustOrderList().accept(BVPSPositionItemModel::list(json));
        return rx::Unit();
    });
}

// The warning as an outcome of its own, then `sending` once the user is sure, nothing once they
// cancel.
rx::Observable<EditSaveOutcome> afterMarginWarning(std::optional<int> orderType, const TradeOrderRules::MarginLevelCheck& check,
                                                   const rx::Observable<EditSaveOutcome>& sending) {
    const BVTradeMarginWarning warning{orderType, check.nowLevel, check.tipLevel, {}, {}};
    return rx::Observable<EditSaveOutcome>::create([warning, sending](const rx::Observer<EditSaveOutcome>& outcomes) {
        const auto ask = [outcomes](const BVTradeMarginWarning& asked) { outcomes.onNext(EditSaveOutcome(asked)); };
        return BVMarginSheetStep::sureAnswer(warning, ask).flatMap([sending](const rx::Unit&) { return sending; }).subscribe(outcomes);
    });
}

} // namespace

struct BVEntrustOrderEditViewModel::Private : BVBaseViewModel::Private {
    BVPositionsServices s;
    // From the margin warning to the update's end.
    ActivityIndicator saving;
    // The view model's end: a save under way ends with it, whoever still watches its outcomes.
    rx::PublishSubject<rx::Unit> ended;
    // The current pending price and lots as the screen reads them: each value is told there before
    // the amounts it changes.
    rx::BehaviorRelay<QString> price{QString()}, lots{QString()};

    rx::Observable<EditSaveOutcome> save(BVEntrustOrderEditViewModel& owner, const BVPSPositionItemModel& order, const BVTradeInfoModel& info,
                                         const BVTradeMarginLevelModel& levels, const EditAmounts& amounts, const EditLevels& protection);
    rx::Observable<EditSaveOutcome> send(BVEntrustOrderEditViewModel& owner, const BVEntrustOrderEditModel& change);
};

BVEntrustOrderEditViewModel::Private* BVEntrustOrderEditViewModel::d_func() const { return static_cast<Private*>(viewModelPrivate()); }

BVEntrustOrderEditViewModel::BVEntrustOrderEditViewModel(BVPositionsServices services) : BVBaseViewModel(std::make_shared<Private>()) {
    auto* d = d_func();
    d->s = std::move(services);
}

BVEntrustOrderEditViewModel::~BVEntrustOrderEditViewModel() { d_func()->ended.onNext(rx::Unit()); }

bool BVEntrustOrderEditViewModel::isSaving() const { return d_func()->saving.count() > 0; }

// The two level checks, the funds check and the margin warning, in this order; then the request.
rx::Observable<EditSaveOutcome> BVEntrustOrderEditViewModel::Private::save(BVEntrustOrderEditViewModel& owner, const BVPSPositionItemModel& order,
                                                                          const BVTradeInfoModel& info, const BVTradeMarginLevelModel& levels,
                                                                          const EditAmounts& amounts, const EditLevels& protection) {
    const int type = editOrderType(order.orderType);
    const int direction = type == 1 ? 1 : 2;
    const auto failed = TradeOrderRules::takeProfitCheck(protection.takeProfitOn, direction, protection.takeProfit, amounts.price, info.unitPrice)
                            .or_else([&] {
                                return TradeOrderRules::stopLossCheck(protection.stopLossOn, direction, protection.stopLoss, amounts.price, info.unitPrice);
                            });
    if (failed) return rx::just(EditSaveOutcome(EditRefused{TradeOrderRules::priceCheckMessage(*failed, info.priceDigits)}));
    const std::optional<FundsPanelModel> funds = s.funds->fundsPanel().value();
    if (!funds) return rx::empty<EditSaveOutcome>();
    if (!TradeOrderRules::fundsCheck(amounts.total, funds->usableBalance)) return rx::just(EditSaveOutcome(EditShortOfFunds{order.demoMode}));
    const BVEntrustOrderEditModel change{order.id,
                                         canonicalDecimalString(amounts.price),
                                         amounts.lots,
                                         amounts.multi,
                                         protection.stopLossOn ? canonicalDecimalString(protection.stopLoss) : QString(),
                                         protection.takeProfitOn ? canonicalDecimalString(protection.takeProfit) : QString(),
                                         order.demoMode};
    const auto check = TradeOrderRules::marginLevelCheck(s.marginReminder && s.marginReminder(), amounts.total, funds->equity, funds->margin, levels);
    // The request is made only once the update goes: after the warning, when it asks.
    const auto sending = rx::deferred([this, &owner, change] { return send(owner, change); });
    return saving.track(check.warn ? afterMarginWarning(type, check, sending) : sending);
}

// Success is the update's own: the saved change is told even when the reload of the list fails. The
// reload's list is stored first; its end, answered or failed, tells the saved change. A lost answer
// tells nothing: the notice stands until the reloaded list shows what was kept.
rx::Observable<EditSaveOutcome> BVEntrustOrderEditViewModel::Private::send(BVEntrustOrderEditViewModel& owner, const BVEntrustOrderEditModel& change) {
    const BVPositionsServices services = s;
    const BVAPI update = BVEndpoint::entrustOrderUpdate(change.orderId, change.price, change.nums, change.multi, change.stopLoss, change.stopProfit,
                                                       change.demoMode);
    return owner.hudLoading.track(owner.error.track(services.requests->requestJSON(update).asObservable()))
        .catchError([services, change](const rx::Error& e) {
            if (BVNetworkError::answerLost(e)) BVUnconfirmedNotice::holdUntil(services.toast, reloadPendingOrders(services, change.demoMode));
            return rx::empty<sys::JSON>();
        })
        .flatMap([&owner, services, change](const sys::JSON&) {
            return owner.hudLoading.track(reloadPendingOrders(services, change.demoMode)).catchError([](const rx::Error&) { return rx::just(rx::Unit()); });
        })
        .map([change](const rx::Unit&) { return EditSaveOutcome(change); });
}

namespace {

// What the form starts from and does not change: the limits, seeds and choices of the order and its instrument.
BVEntrustOrderEditViewModel::PositionsEditOutput editFixedOutputs(const BVPSPositionItemModel& order, const BVTradeInfoModel& info) {
    const int digits = int(order.priceDigits);
    BVEntrustOrderEditViewModel::PositionsEditOutput out;
    out.orderType = editOrderType(order.orderType);
    out.priceDigits = digits;
    const double reference = order.orderType == QLatin1String("1") ? order.buyPrice : order.sellPrice;
    out.minEntrustPrice = formattedText(reference * 0.5, digits, false);
    out.maxEntrustPrice = formattedText(reference + reference, digits, false);
    out.defaultEntrustValue = formattedText(order.price, digits, false);
    const auto [trimmed, fraction] = trimmingTrailingZeros(order.nums);
    out.defaultNumsValue = editFixed(trimmed, fraction);
    out.lotSizeUnit = order.tradeUnit;
    out.defaultMulti = order.multi;
    out.couponValue = formattedDecimal(order.discount, 2, true);
    out.unitPrice = info.unitPrice;
    out.buyNums = info.buyNums;
    out.unitNum = localizedDecimalText(info.unitNum) + QLatin1Char(' ') + info.contractUnit;
    out.minAndMaxNums = {localizedDecimalText(info.minNums), localizedDecimalText(info.limitNums)};
    out.multis = info.multi.split(QLatin1Char(','));
    out.stopProfitIsOpen = !editFixed(order.stopProfit, digits).isEmpty();
    out.stopLossIsOpen = !editFixed(order.stoploss, digits).isEmpty();
    return out;
}

} // namespace

BVEntrustOrderEditViewModel::PositionsEditOutput BVEntrustOrderEditViewModel::transform(const PositionsEditInput& input) {
    auto* d = d_func();
    const BVPSPositionItemModel& order = input.positionModel;
    const BVTradeInfoModel& info = input.tradeInfoModel;
    PositionsEditOutput out = editFixedOutputs(order, info);
    const int digits = out.priceDigits, direction = out.orderType == 1 ? 1 : 2;

    const std::shared_ptr<Private> shared = sharedD<Private>();
    const auto price = input.entrustPriceInput.startWith(out.defaultEntrustValue)
                           .doOnNext([shared](const QString& text) { shared->price.accept(text); })
                           .shareReplay(1);
    const auto lots = input.lotSize.startWith(order.nums).doOnNext([shared](const QString& text) { shared->lots.accept(text); }).shareReplay(1);
    const QString coupon = out.couponValue;
    const auto amounts = rx::combineLatest(price, lots, input.selectMulti.startWith(order.multi),
                                           [info, coupon](const QString& price, const QString& lots, const QString& multi) {
                                               const double cash = TradeOrderRules::cashDeposit(info, lots, price);
                                               return EditAmounts{price, lots, multi, cash, TradeOrderRules::payDeposit(cash, multi),
                                                                  TradeOrderRules::totalAmount(cash, multi, info.charge, coupon)};
                                           })
                             .shareReplay(1);
    // An open state from the order holds the switch on.
    const auto switchedOn = [](const rx::Observable<bool>& taps, bool open) { return taps.map([open](bool on) { return on || open; }).startWith(open); };
    const auto levels = rx::combineLatest(switchedOn(input.stopProfitIsOn, out.stopProfitIsOpen), input.stopProfitPrice.startWith(QString()),
                                          switchedOn(input.stopLossIsOn, out.stopLossIsOpen), input.stopLossPrice.startWith(QString()),
                                          [](bool takeProfitOn, const QString& takeProfit, bool stopLossOn, const QString& stopLoss) {
                                              return EditLevels{takeProfitOn, takeProfit, stopLossOn, stopLoss};
                                          });
    // A block the order opens shows the order's level; one switched on proposes it again, or else one
    // half a percent off the order price.
    const auto proposals = [&price, direction, digits](const rx::Observable<rx::Unit>& switches, const QString& seed,
                                                       QString (*proposal)(const QString&, int, int)) {
        const auto proposed = switches.withLatestFrom(price, [seed, proposal, direction, digits](const rx::Unit&, const QString& price) {
            return seed.isEmpty() ? proposal(price, direction, digits) : seed;
        });
        return (seed.isEmpty() ? proposed : proposed.startWith(seed)).shareReplay(1);
    };
    const auto takeProfitDefault = proposals(input.takeProfitOnSubject, editFixed(order.stopProfit, digits), &TradeOrderRules::defaultTakeProfitPrice);
    const auto stopLossDefault = proposals(input.stopLossOnSubject, editFixed(order.stoploss, digits), &TradeOrderRules::defaultStopLossPrice);

    // Quotes may come on any thread; the text is made there and shown on the main thread.
    const bool buy = out.orderType == 1;
    const auto newPrice = d->s.quoteFeed->quotesFor(order.quoteCode)
                              .map([buy, digits](const BVMarketSocketModel& quote) { return formattedText(buy ? quote.buyPrice : quote.salePrice, digits, true); })
                              .observeOn(d->s.mainScheduler)
                              .shareReplay(1);
    const QString ordersn = order.ordersn;
    const auto delivered = d->s.fills.filter([ordersn](const BVMarketSocketEntrustModel& fill) { return fill.ordersn == ordersn; })
                               .map([ordersn](const BVMarketSocketEntrustModel&) { return ordersn; })
                               .share();

    // One update at a time: a tap while the margin warning waits or the update runs is dropped.
    const BVTradeMarginLevelModel marginLevels = input.marginLevelModel;
    const auto outcomes = input.saveTrigger.withLatestFrom(amounts, [](const rx::Unit&, const EditAmounts& amounts) { return amounts; })
                              .withLatestFrom(levels, [](const EditAmounts& amounts, const EditLevels& levels) { return std::pair{amounts, levels}; })
                              .flatMapFirst([this, d, order, info, marginLevels](const std::pair<EditAmounts, EditLevels>& form) {
                                  return d->save(*this, order, info, marginLevels, form.first, form.second);
                              })
                              .takeUntil(d->ended.asObservable())
                              .share();

    rx::keepRunning(disposeBag(), price, lots, amounts, takeProfitDefault, stopLossDefault, newPrice, delivered, outcomes);
    out.currentOrderPrice = d->price.asObservable();
    out.cashDeposit = amounts.map([](const EditAmounts& a) { return a.cash; });
    out.payDeposit = amounts.map([](const EditAmounts& a) { return a.pay; });
    out.totalAmount = amounts.map([](const EditAmounts& a) { return a.total; });
    out.lotSize = d->lots.asObservable();
    out.defaultStopProfitPrice = takeProfitDefault;
    out.defaultStopLossPrice = stopLossDefault;
    out.newPrice = newPrice.filter([](const QString& text) { return !text.isEmpty(); });
    out.setSuccess = editOutcomesOf<BVEntrustOrderEditModel>(outcomes);
    out.entrustDeliveredSubject = delivered;
    out.pushDeposit = editOutcomesOf<EditShortOfFunds>(outcomes).map([](const EditShortOfFunds& s) { return s.demoMode; });
    out.pushMarginVC = editOutcomesOf<BVTradeMarginWarning>(outcomes);
    out.toast = editOutcomesOf<EditRefused>(outcomes).map([](const EditRefused& r) { return r.message; });
    return out;
}
