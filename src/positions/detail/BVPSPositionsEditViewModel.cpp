#include "positions/detail/BVPSPositionsEditViewModel.h"

#include "base/alert/BVToastService.h"
#include "base/alert/BVUnconfirmedNotice.h"
#include "foundation/formatting/NumberText.h"
#include "foundation/records/BVBillInfo.h"
#include "foundation/records/BVPSPositionModel.h"
#include "foundation/stores/BVPositionsStore.h"
#include "foundation/stores/BVStoreUpdates.h"
#include "network/BVNetworkError.h"
#include "network/BVRequestService.h"
#include "positions/endpoints/BVPositionsEndpoints.h"
#include "rx/Rx.h"
#include "socket/BVMarketSocketModel.h"
#include "socket/BVQuoteFeed.h"
#include "socket/UserEventRecords.h"
#include "socket/endpoints/BVSocketEndpoints.h"
#include "sys/JSON.h"
#include "sys/Localization.h"

#include <QLocale>

namespace {

double editLenient(const QString& text) { return parsedDouble(text).value_or(0); }

QString editRefusalText(const char* key, double limit, int digits) {
    return sys::localized(QString::fromUtf8(key)).arg(QString::number(limit, 'f', std::clamp(digits, 0, 15)));
}

// The order type as a decimal integer with an optional sign; 1 for anything else.
int editOrderType(const QString& text) {
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    return ok ? value : 1;
}

QString editProposalText(double value, int digits) {
    return formattedDecimal(QLocale::c().toString(value, 'f', QLocale::FloatingPointShortest), digits, false);
}

// The accepted stops go into the stored position at once, without waiting for the next pull.
void storeAcceptedStops(BVPositionsStore& store, const QString& orderId, const QString& profit, const QString& loss) {
    QList<BVPSPositionModel> groups = store.positionList().value();
    bool changed = false;
    for (BVPSPositionModel& group : groups)
        for (BVPSPositionItemModel& item : group.list)
            if (item.id == orderId) {
                item.stopProfit = profit;
                item.stoploss = loss;
                changed = true;
            }
    if (changed) store.positionList().accept(groups);
}

// After a lost answer the reloaded positions tell what the server kept.
rx::Observable<rx::Unit> reloadPositionsAfterLostStops(const BVPositionsServices& services, const QString& demoMode) {
    return rx::zip(services.requests->requestJSON(BVEndpoint::positionList(QString(), demoMode)).asObservable(),
                   services.requests->requestJSON(BVEndpoint::userBill()).asObservable())
        .take(1)
        .map([services](const std::tuple<sys::JSON, sys::JSON>& answers) {
            QList<BVPSPositionModel> groups;
            for (const sys::JSON& element : std::get<0>(answers).arrayValue()) groups.append(BVPSPositionModel(element));
            publishPositions(*services.positions, *services.funds, groups, BVBillInfo(std::get<1>(answers)));
            return rx::Unit();
        });
}

} // namespace

std::optional<QString> takeProfitRefusal(int orderType, const QString& price, const QString& current, const QString& open,
                                         const BVTradeInfoModel& info) {
    const double p = editLenient(price), c = editLenient(current), o = editLenient(open), u = editLenient(info.unitPrice);
    if (orderType == 1) {
        if (p <= c) return editRefusalText("最小止盈价为", c + u, info.priceDigits);
        if (p <= o) return editRefusalText("最小止盈价为", o + u, info.priceDigits);
        return std::nullopt;
    }
    if (p > c) return editRefusalText("最大止盈价为", c - u, info.priceDigits);
    if (p > o) return editRefusalText("最大止盈价为", o - u, info.priceDigits);
    return std::nullopt;
}

std::optional<QString> stopLossRefusal(int orderType, const QString& price, const QString& current, const QString& open,
                                       const BVTradeInfoModel& info) {
    const double p = editLenient(price), c = editLenient(current), o = editLenient(open), u = editLenient(info.unitPrice);
    if (orderType == 1) {
        if (p >= c) return editRefusalText("最大止损价为", c - u, info.priceDigits);
        if (p >= o) return editRefusalText("最大止损价为", o - u, info.priceDigits);
        return std::nullopt;
    }
    if (p <= c) return editRefusalText("最小止损价为", c + u, info.priceDigits);
    if (p <= o) return editRefusalText("最小止损价为", o + u, info.priceDigits);
    return std::nullopt;
}

QString proposedTakeProfit(const QString& existing, int orderType, const QString& open, const QString& current, int digits) {
    if (!existing.isEmpty()) return formattedDecimal(existing, digits, false);
    const double o = editLenient(open), c = editLenient(current);
    const double value = orderType == 1 ? std::max(o, c) * 1.005 : std::min(o, c) * 0.995;
    return editProposalText(value, digits);
}

QString stopLossDefaultPrice(const QString& existing, int orderType, const QString& open, int digits) {
    if (!existing.isEmpty()) return formattedDecimal(existing, digits, false);
    const double o = editLenient(open);
    return editProposalText(orderType == 1 ? o * 0.995 : o * 1.005, digits);
}

QString shortestPriceText(double price) {
    QString text = QLocale::c().toString(price, 'f', QLocale::FloatingPointShortest);
    if (!text.contains(QLatin1Char('.'))) text += QStringLiteral(".0");
    return text;
}

QString effectiveTriggerPrice(const QString& text, bool on) { return on ? text : QString(); }

struct BVPSPositionsEditViewModel::Private {
    BVFollowedCode quoteCode;  // matched where quotes arrive
    BVFollowedCode ordersn;    // matched where trade events arrive

    std::optional<BVPSPositionItemModel> position;
    std::optional<BVTradeInfoModel> info;
    QString existingProfit, existingLoss;
    int digits = 2;
    bool profitOn = false, lossOn = false;
    QString profitText, lossText;
    bool saving = false;

    rx::BehaviorRelay<std::optional<BVPSPositionItemModel>> positionOut{std::nullopt};
    rx::BehaviorRelay<std::optional<BVTradeInfoModel>> infoOut{std::nullopt};
    rx::BehaviorRelay<int> orderType{1};
    rx::BehaviorRelay<QString> lotSize{QString()};
    rx::BehaviorRelay<QString> openPrice{QString()};
    rx::BehaviorRelay<std::optional<QString>> defaultProfit{std::nullopt};
    rx::BehaviorRelay<std::optional<QString>> defaultLoss{std::nullopt};
    rx::BehaviorRelay<bool> profitIsOpen{false};
    rx::BehaviorRelay<bool> lossIsOpen{false};
    rx::BehaviorRelay<std::optional<std::pair<QString, QString>>> saved{std::nullopt};
    rx::PublishSubject<QString> delivered;
    rx::BehaviorRelay<QString> currentPrice{QString()};
    rx::BehaviorRelay<std::optional<double>> profitLoss{std::nullopt};
};

BVPSPositionsEditViewModel::BVPSPositionsEditViewModel(BVPositionsServices services)
    : m_services(std::move(services)), d(std::make_shared<Private>()) {}

BVPSPositionsEditViewModel::~BVPSPositionsEditViewModel() = default;

namespace {
template <class T>
rx::Observable<T> editPresent(const rx::BehaviorRelay<std::optional<T>>& relay) {
    return relay.asObservable().compactMap([](const std::optional<T>& value) { return value; });
}
} // namespace

BVPSPositionsEditViewModel::PositionsEditOutput BVPSPositionsEditViewModel::transform(const PositionsEditInput& input) {
    std::weak_ptr<Private> weak = d;
    const rx::SchedulerPtr main = m_services.mainScheduler;
    rx::DisposeBag& bag = disposeBag();

    bag.insert(input.positionModel.subscribe([weak](const BVPSPositionItemModel& order) {
        auto shared = weak.lock();
        if (!shared) return;
        shared->quoteCode.set(order.quoteCode);
        shared->ordersn.set(order.ordersn);
        shared->position = order;
        shared->existingProfit = formattedDecimal(order.stopProfit, int(order.priceDigits), false);
        shared->existingLoss = formattedDecimal(order.stoploss, int(order.priceDigits), false);
        shared->digits = int(order.priceDigits);
        shared->orderType.accept(editOrderType(order.orderType));
        shared->lotSize.accept(order.nums);
        shared->openPrice.accept(shortestPriceText(order.price));
        shared->positionOut.accept(order);
        // A level the order has opens its block with that price.
        if (!shared->existingProfit.isEmpty()) {
            shared->profitOn = true;
            shared->profitIsOpen.accept(true);
            shared->defaultProfit.accept(shared->existingProfit);
        }
        if (!shared->existingLoss.isEmpty()) {
            shared->lossOn = true;
            shared->lossIsOpen.accept(true);
            shared->defaultLoss.accept(shared->existingLoss);
        }
    }));
    bag.insert(input.tradeInfoModel.subscribe([weak](const BVTradeInfoModel& info) {
        if (auto shared = weak.lock()) {
            shared->info = info;
            shared->infoOut.accept(info);
        }
    }));
    bag.insert(input.stopProfitIsOn.subscribe([weak](bool on) {
        if (auto shared = weak.lock()) shared->profitOn = on;
    }));
    bag.insert(input.stopLossIsOn.subscribe([weak](bool on) {
        if (auto shared = weak.lock()) shared->lossOn = on;
    }));
    bag.insert(input.stopProfitPrice.subscribe([weak](const QString& text) {
        if (auto shared = weak.lock()) shared->profitText = text;
    }));
    bag.insert(input.stopLossPrice.subscribe([weak](const QString& text) {
        if (auto shared = weak.lock()) shared->lossText = text;
    }));
    bag.insert(input.takeProfitOnSubject.subscribe([weak](const rx::Unit&) {
        auto shared = weak.lock();
        if (!shared) return;
        shared->defaultProfit.accept(proposedTakeProfit(shared->existingProfit, shared->orderType.value(),
                                                        shared->openPrice.value(), shared->currentPrice.value(), shared->digits));
    }));
    bag.insert(input.stopLossOnSubject.subscribe([weak](const rx::Unit&) {
        auto shared = weak.lock();
        if (!shared) return;
        shared->defaultLoss.accept(
            stopLossDefaultPrice(shared->existingLoss, shared->orderType.value(), shared->openPrice.value(), shared->digits));
    }));

    // Quotes and trade events are matched where they arrive and applied on the main thread.
    bag.insert(m_services.quoteFeed->quotesFor(d->quoteCode)
                   .observeOn(main)
                   .subscribe([weak](const BVMarketSocketModel& quote) {
                       auto shared = weak.lock();
                       if (!shared || !shared->position) return;
                       const BVPSPositionItemModel& order = *shared->position;
                       const bool buy = order.isBuy();
                       const double closing = buy ? quote.salePrice : quote.buyPrice;
                       shared->currentPrice.accept(formattedText(closing, int(order.priceDigits)));
                       const auto nums = strictDouble(order.nums), snums = strictDouble(order.snums), rate = strictDouble(order.rate);
                       const double value = nums && snums && rate
                                                ? (buy ? 1 : -1) * *snums * *rate * *nums * (closing - order.price)
                                                : 0;
                       shared->profitLoss.accept(value);
                   }));
    bag.insert(deliveriesOf(m_services, d->ordersn).subscribe([weak](const QString& ordersn) {
        if (auto shared = weak.lock()) shared->delivered.onNext(ordersn);
    }));
    bag.insert(input.saveTrigger.subscribe([this](const rx::Unit&) { save(); }));

    PositionsEditOutput output;
    output.updatePositionModel = editPresent(d->positionOut);
    output.orderType = d->orderType.asObservable();
    output.detailModel = editPresent(d->infoOut);
    output.lotSize = d->lotSize.asObservable();
    output.openPrice = d->openPrice.asObservable();
    output.defaultStopProfitPrice = editPresent(d->defaultProfit);
    output.stopProfitDefaultIsOpen = d->profitIsOpen.asObservable();
    output.defaultStoplossPrice = editPresent(d->defaultLoss);
    output.stopLossDefaultIsOpen = d->lossIsOpen.asObservable();
    output.setSuccess = editPresent(d->saved);
    output.positionDeliveredSubject = d->delivered.asObservable();
    output.currentPrice = d->currentPrice.asObservable();
    output.profitLoss = editPresent(d->profitLoss);
    return output;
}

void BVPSPositionsEditViewModel::save() {
    Private& s = *d;
    if (s.saving || !s.position) return;
    const BVTradeInfoModel info = s.info.value_or(BVTradeInfoModel());
    const int type = s.orderType.value();
    const QString profit = effectiveTriggerPrice(s.profitText, s.profitOn);
    const QString loss = effectiveTriggerPrice(s.lossText, s.lossOn);
    std::optional<QString> refusal;
    if (s.profitOn) refusal = takeProfitRefusal(type, profit, s.currentPrice.value(), s.openPrice.value(), info);
    if (!refusal && s.lossOn) refusal = stopLossRefusal(type, loss, s.currentPrice.value(), s.openPrice.value(), info);
    if (refusal) {
        if (m_services.toast) m_services.toast->show(BVToastService::Message, *refusal);
        return;
    }
    const BVPSPositionItemModel& order = *s.position;
    s.saving = true;
    std::weak_ptr<Private> weak = d;
    auto release = [weak] {
        if (auto shared = weak.lock()) shared->saving = false;
    };
    const QString sentProfit = canonicalDecimalString(profit), sentLoss = canonicalDecimalString(loss);
    const BVPositionsServices services = m_services;
    const QString orderId = order.id, demoMode = order.demoMode;
    auto request = m_services.requests->requestJSON(BVEndpoint::positionOrderSetStopProfitStopLoss(orderId, sentProfit, sentLoss, demoMode))
                       .asObservable()
                       .take(1)
                       .doOn(
                           [services, orderId, sentProfit, sentLoss](const sys::JSON&) {
                               if (services.positions) storeAcceptedStops(*services.positions, orderId, sentProfit, sentLoss);
                           },
                           [services, demoMode](const rx::Error& e) {
                               if (!BVNetworkError::answerLost(e) || !services.positions) return;
                               // Nobody knows whether the stops were kept: the notice stands until
                               // the reloaded positions show it.
                               BVUnconfirmedNotice::holdUntil(services.toast, reloadPositionsAfterLostStops(services, demoMode));
                           });
    disposeBag().insert(hudLoading.track(error.track(request))
                            .doOn({}, [release](const rx::Error&) { release(); }, release, {}, release)
                            .subscribe(
                                [weak, profit, loss](const sys::JSON&) {
                                    if (auto shared = weak.lock()) shared->saved.accept(std::pair(profit, loss));
                                },
                                [](const rx::Error&) {}));
}
