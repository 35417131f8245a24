#include "positions/pending/BVEntrustOrderEditViewModel.h"

#include "base/alert/BVUnconfirmedNotice.h"
#include "foundation/formatting/NumberText.h"
#include "foundation/formatting/TextHelpers.h"
#include "foundation/records/FundsPanelModel.h"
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
#include "sys/JSON.h"

namespace {

// An order type text as a number: 1 when empty or not a whole number.
int editOrderType(const QString& text) {
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? value : 1;
}

QString editFixed(const QString& text, int digits) { return formattedDecimal(text, digits, false); }

} // namespace

struct BVEntrustOrderEditViewModel::Private {
    BVPositionsServices s;
    BVPSPositionItemModel order;
    BVTradeInfoModel info;
    BVTradeMarginLevelModel levels;
    int type = 1;
    QString tpSeed, slSeed;
    QString couponValue;
    QString multi;
    bool tpOn = false, slOn = false;
    QString tpText, slText;
    bool saving = false;
    rx::BehaviorRelay<QString> price{QString()};
    rx::BehaviorRelay<QString> lots{QString()};
    rx::BehaviorRelay<double> cash{0};
    rx::BehaviorRelay<QString> pay{QString()}, total{QString()};
    rx::BehaviorRelay<std::optional<QString>> defaultTakeProfit{std::nullopt}, defaultStopLoss{std::nullopt}, newPrice{std::nullopt};
    rx::PublishSubject<BVEntrustOrderEditModel> success;
    rx::PublishSubject<QString> delivered, pushDeposit, toast;
    rx::PublishSubject<BVTradeMarginWarning> pushMargin;

    int direction() const { return type == 1 ? 1 : 2; }

    void reamount() {
        const double value = TradeOrderRules::cashDeposit(info, lots.value(), price.value());
        cash.accept(value);
        pay.accept(TradeOrderRules::payDeposit(value, multi));
        total.accept(TradeOrderRules::totalAmount(value, multi, info.charge, couponValue));
    }

    void save(const std::shared_ptr<Private>& self, BVEntrustOrderEditViewModel* owner);
    void send(const std::shared_ptr<Private>& self, BVEntrustOrderEditViewModel* owner);
};

BVEntrustOrderEditViewModel::BVEntrustOrderEditViewModel(BVPositionsServices services) : d(std::make_shared<Private>()) {
    d->s = std::move(services);
}

BVEntrustOrderEditViewModel::~BVEntrustOrderEditViewModel() = default;

bool BVEntrustOrderEditViewModel::isSaving() const { return d->saving; }

// The two level checks, the funds check and the margin warning, in this order; then the request.
void BVEntrustOrderEditViewModel::Private::save(const std::shared_ptr<Private>& self, BVEntrustOrderEditViewModel* owner) {
    if (saving) return;
    const QString orderPrice = price.value();
    const auto failed = TradeOrderRules::takeProfitCheck(tpOn, direction(), tpText, orderPrice, info.unitPrice)
                            .or_else([&] { return TradeOrderRules::stopLossCheck(slOn, direction(), slText, orderPrice, info.unitPrice); });
    if (failed) {
        toast.onNext(TradeOrderRules::priceCheckMessage(*failed, info.priceDigits));
        return;
    }
    const std::optional<FundsPanelModel> funds = s.funds->fundsPanel().value();
    if (!funds) return;
    const QString amount = total.value();
    if (!TradeOrderRules::fundsCheck(amount, funds->usableBalance)) {
        pushDeposit.onNext(order.demoMode);
        return;
    }
    saving = true;
    const auto check = TradeOrderRules::marginLevelCheck(s.marginReminder && s.marginReminder(), amount, funds->equity, funds->margin, levels);
    if (!check.warn) return send(self, owner);
    const std::weak_ptr<Private> weak = self;
    pushMargin.onNext({std::optional(type), check.nowLevel, check.tipLevel,
                       [weak, owner] {
                           if (auto p = weak.lock()) p->send(p, owner);
                       },
                       [weak] {
                           if (auto p = weak.lock()) p->saving = false;
                       }});
}

// Success is the update's own: the saved change is told even when the reload of the list fails.
void BVEntrustOrderEditViewModel::Private::send(const std::shared_ptr<Private>& self, BVEntrustOrderEditViewModel* owner) {
    const BVEntrustOrderEditModel change{order.id,
                                         canonicalDecimalString(price.value()),
                                         lots.value(),
                                         multi,
                                         slOn ? canonicalDecimalString(slText) : QString(),
                                         tpOn ? canonicalDecimalString(tpText) : QString(),
                                         order.demoMode};
    const std::weak_ptr<Private> weak = self;
    const BVPositionsServices services = s;
    const QString demoMode = order.demoMode;
    auto update = owner->hudLoading.track(owner->error.track(
        s.requests->requestJSON(BVEndpoint::entrustOrderUpdate(change.orderId, change.price, change.nums, change.multi, change.stopLoss,
                                            change.stopProfit, change.demoMode)).asObservable()));
    auto done = [weak] {
        if (auto p = weak.lock()) p->saving = false;
    };
    const auto reloadList = [services, demoMode] {
        return services.requests->requestJSON(BVEndpoint::entrustOrderList(QString(), demoMode)).asObservable().map([services](const sys::JSON& json) {
            QList<BVPSPositionItemModel> rows;
            for (const sys::JSON& element : json.arrayValue()) rows.append(BVPSPositionItemModel(element));
            services.positions->entrustOrderList().accept(rows);
            return rx::Unit();
        });
    };
    // The reload's list is stored first; its end, answered or failed, tells the saved change. A
    // lost answer tells nothing: the notice stands until the reloaded list shows what was kept.
    owner->disposeBag().insert(
        update.catchError([services, reloadList](const rx::Error& e) {
                  if (BVNetworkError::answerLost(e)) {
                      BVUnconfirmedNotice::holdUntil(services.toast, reloadList());
                  }
                  return rx::empty<sys::JSON>();
              })
            .flatMap([owner, reloadList](const sys::JSON&) {
                return owner->hudLoading.track(reloadList()).catchError([](const rx::Error&) { return rx::just(rx::Unit()); });
            })
            .doOn({}, {}, done, {}, done)
            .subscribe([weak, change](const rx::Unit&) {
                if (auto p = weak.lock()) p->success.onNext(change);
            }));
}

BVEntrustOrderEditViewModel::PositionsEditOutput BVEntrustOrderEditViewModel::transform(const PositionsEditInput& input) {
    const std::shared_ptr<Private> p = d;
    const std::weak_ptr<Private> weak = d;
    rx::DisposeBag& bag = disposeBag();
    const BVPSPositionItemModel& order = input.positionModel;
    const BVTradeInfoModel& info = input.tradeInfoModel;
    p->order = order;
    p->info = info;
    p->levels = input.marginLevelModel;
    p->type = editOrderType(order.orderType);
    const int digits = int(order.priceDigits);

    PositionsEditOutput out;
    out.orderType = p->type;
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
    p->couponValue = out.couponValue;
    p->multi = order.multi;
    p->price.accept(out.defaultEntrustValue);
    p->lots.accept(order.nums);
    p->tpSeed = editFixed(order.stopProfit, digits);
    p->slSeed = editFixed(order.stoploss, digits);
    out.stopProfitIsOpen = !p->tpSeed.isEmpty();
    out.stopLossIsOpen = !p->slSeed.isEmpty();
    p->tpOn = out.stopProfitIsOpen;
    p->slOn = out.stopLossIsOpen;
    if (out.stopProfitIsOpen) p->defaultTakeProfit.accept(p->tpSeed);
    if (out.stopLossIsOpen) p->defaultStopLoss.accept(p->slSeed);
    p->reamount();

    bag.insert(input.entrustPriceInput.subscribe([p](const QString& text) {
        p->price.accept(text);
        p->reamount();
    }));
    bag.insert(input.lotSize.subscribe([p](const QString& text) {
        p->lots.accept(text);
        p->reamount();
    }));
    bag.insert(input.selectMulti.subscribe([p](const QString& text) {
        p->multi = text;
        p->reamount();
    }));
    // An open state from the order holds the switch on.
    const bool tpOpen = out.stopProfitIsOpen, slOpen = out.stopLossIsOpen;
    bag.insert(input.stopProfitIsOn.subscribe([p, tpOpen](bool on) { p->tpOn = on || tpOpen; }));
    bag.insert(input.stopLossIsOn.subscribe([p, slOpen](bool on) { p->slOn = on || slOpen; }));
    bag.insert(input.stopProfitPrice.subscribe([p](const QString& text) { p->tpText = text; }));
    bag.insert(input.stopLossPrice.subscribe([p](const QString& text) { p->slText = text; }));
    bag.insert(input.takeProfitOnSubject.subscribe([p, digits](const rx::Unit&) {
        p->defaultTakeProfit.accept(p->tpSeed.isEmpty() ? TradeOrderRules::defaultTakeProfitPrice(p->price.value(), p->direction(), digits)
                                                        : p->tpSeed);
    }));
    bag.insert(input.stopLossOnSubject.subscribe([p, digits](const rx::Unit&) {
        p->defaultStopLoss.accept(p->slSeed.isEmpty() ? TradeOrderRules::defaultStopLossPrice(p->price.value(), p->direction(), digits)
                                                      : p->slSeed);
    }));
    // Quotes may come on any thread; the text is made there and shown on the main thread.
    const QString code = order.quoteCode;
    const bool buy = p->type == 1;
    const rx::SchedulerPtr main = p->s.mainScheduler;
    bag.insert(p->s.quoteFeed->quotesFor(code).subscribe([weak, buy, digits, main](const BVMarketSocketModel& quote) {
        const QString text = formattedText(buy ? quote.buyPrice : quote.salePrice, digits, true);
        main->schedule([weak, text] {
            if (auto p = weak.lock()) p->newPrice.accept(text);
        });
    }));
    const QString ordersn = order.ordersn;
    bag.insert(p->s.fills.subscribe([weak, ordersn](const BVMarketSocketEntrustModel& fill) {
        auto p = weak.lock();
        if (p && fill.ordersn == ordersn) p->delivered.onNext(ordersn);
    }));
    bag.insert(input.saveTrigger.subscribe([this, weak](const rx::Unit&) {
        if (auto p = weak.lock()) p->save(p, this);
    }));

    const auto present = [](const rx::BehaviorRelay<std::optional<QString>>& relay) {
        return relay.asObservable().compactMap([](const std::optional<QString>& value) { return value; });
    };
    out.currentOrderPrice = p->price.asObservable();
    out.cashDeposit = p->cash.asObservable();
    out.payDeposit = p->pay.asObservable();
    out.totalAmount = p->total.asObservable();
    out.lotSize = p->lots.asObservable();
    out.defaultStopProfitPrice = present(p->defaultTakeProfit);
    out.defaultStopLossPrice = present(p->defaultStopLoss);
    out.newPrice = present(p->newPrice).filter([](const QString& text) { return !text.isEmpty(); });
    out.setSuccess = p->success.asObservable();
    out.entrustDeliveredSubject = p->delivered.asObservable();
    out.pushDeposit = p->pushDeposit.asObservable();
    out.pushMarginVC = p->pushMargin.asObservable();
    out.toast = p->toast.asObservable();
    return out;
}
