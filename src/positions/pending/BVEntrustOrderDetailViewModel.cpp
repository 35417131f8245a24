#include "positions/pending/BVEntrustOrderDetailViewModel.h"

#include "base/alert/BVUnconfirmedNotice.h"
#include "chart/keys/BVChartUserDefaultsKeys.h"
#include "chart/model/InstrumentReference.h"
#include "foundation/formatting/DateText.h"
#include "foundation/formatting/NumberText.h"
#include "foundation/keys/BVNotificationName.h"
#include "foundation/keys/BVUserDefaultsKey.h"
#include "foundation/records/BVBillInfo.h"
#include "foundation/stores/BVFundsStore.h"
#include "foundation/stores/BVPositionsStore.h"
#include "kit/app/Application.h"
#include "network/BVAPI.h"
#include "network/BVNetworkError.h"
#include "network/BVRequestService.h"
#include "positions/endpoints/BVPositionsEndpoints.h"
#include "rx/Rx.h"
#include "shared/endpoints/BVSharedEndpoints.h"
#include "socket/BVMarketSocketModel.h"
#include "socket/BVQuoteFeed.h"
#include "socket/UserEventRecords.h"
#include "socket/endpoints/BVSocketEndpoints.h"
#include "sys/JSON.h"
#include "sys/Localization.h"
#include "sys/NotificationCenter.h"

#include <chrono>

namespace {

QuoteList detailBars(const sys::JSON& json) {
    QuoteList bars;
    for (const sys::JSON& line : json.arrayValue()) bars.push_back(KLineModelV2::fromText(line.string()));
    return bars;
}

QString detailTitle(const char* key) { return sys::localized(QString::fromUtf8(key)) + QLatin1Char(':'); }

QString levelText(const QString& level, int digits) {
    return level.isEmpty() ? sys::localized(QStringLiteral("未设置")) : formattedDecimal(level, digits, true);
}

} // namespace

BVEntrustOrderDetailViewModel::Environment BVEntrustOrderDetailViewModel::Environment::app() {
    Environment env;
    env.period = [] { return BVUserDefaults::string(BVUserDefaultsKey::kLinePeriod); };
    sys::NotificationCenter& center = sys::NotificationCenter::defaultCenter();
    env.candleReloads = rx::merge(center.observe(BVNotificationName::kLineTimePeriod).mapToUnit(),
                                  center.observe(kit::Application::willEnterForegroundNotification).mapToUnit());
    return env;
}

struct BVEntrustOrderDetailViewModel::Private {
    BVPositionsServices s;
    Environment env;
    QString ordersn;
    QString account;
    std::optional<BVPSPositionItemModel> shown;
    rx::BehaviorRelay<QuoteList> lines{QuoteList()};
    rx::BehaviorRelay<QList<BVTradeSuccessModel>> rows{{}};
    rx::BehaviorRelay<std::optional<BVPSPositionItemModel>> order{std::nullopt};
    rx::BehaviorRelay<QString> orderType{QString()};
    rx::BehaviorRelay<QString> currentPrice{QString()};
    rx::PublishSubject<EditData> pushEdit;
    rx::PublishSubject<rx::Unit> deleted;
    rx::PublishSubject<BVMarketSocketModel> quotes;
    rx::PublishSubject<QuoteList> older;
    rx::PublishSubject<QString> delivered;

    void show(const BVPSPositionItemModel& next) {
        shown = next;
        const int digits = int(next.priceDigits);
        setPriceDigits(digits);
        setReferencePrice(next.closePrice);
        orderType.accept(next.orderType);
        currentPrice.accept(formattedText(next.isBuy() ? next.buyPrice : next.sellPrice, digits));
        rows.accept(detailRows(next));
        order.accept(next);
    }
    BVAPI candles(const QString& time) const {
        QString period = env.period();
        if (period.isEmpty()) period = QStringLiteral("5m");
        return BVEndpoint::kLineData(shown->futureId, period, shown->isBuy() ? QStringLiteral("buy") : QStringLiteral("sale"), time, 1000);
    }
};

BVEntrustOrderDetailViewModel::BVEntrustOrderDetailViewModel(BVPositionsServices services, Environment environment)
    : d(std::make_shared<Private>()) {
    d->s = std::move(services);
    d->env = std::move(environment);
}

BVEntrustOrderDetailViewModel::~BVEntrustOrderDetailViewModel() = default;

QList<BVTradeSuccessModel> BVEntrustOrderDetailViewModel::detailRows(const BVPSPositionItemModel& order) {
    const int digits = int(order.priceDigits);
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

BVEntrustOrderDetailViewModel::PositionDetailOutput BVEntrustOrderDetailViewModel::transform(const PositionDetailInput& input) {
    const std::shared_ptr<Private> p = d;
    const std::weak_ptr<Private> weak = d;
    rx::DisposeBag& bag = disposeBag();
    const BVPositionsServices services = p->s;
    p->ordersn = input.ordersn;
    bag.insert(demoFlags(services).subscribe([p](const QString& account) { p->account = account; }));

    // The order, then its first candles; a newer trigger drops a load still running.
    bag.insert(rx::merge(input.fetchData, reloadTrigger.asObservable())
                   .flatMapLatest([this, p, services](const rx::Unit&) {
                       auto order = loading.track(error.track(services.requests->requestJSON(BVEndpoint::positionOrderDetail(p->ordersn)).asObservable()))
                                        .catchError([](const rx::Error&) { return rx::empty<sys::JSON>(); });
                       return order.flatMap([this, p, services](const sys::JSON& json) {
                           p->show(BVPSPositionItemModel(json));
                           return kLineLoading.track(services.requests->requestJSON(p->candles(QString())).asObservable().map(detailBars))
                               .catchError([](const rx::Error&) { return rx::just(QuoteList()); });
                       });
                   })
                   .subscribe([p](const QuoteList& bars) { p->lines.accept(bars); }));

    // A new period, or back in front: the candles again.
    bag.insert(p->env.candleReloads
                   .filter([weak](const rx::Unit&) {
                       auto p = weak.lock();
                       return p && p->shown;
                   })
                   .flatMapLatest([this, p, services](const rx::Unit&) {
                       return hudLoading.track(services.requests->requestJSON(p->candles(QString())).asObservable().map(detailBars))
                           .catchError([](const rx::Error&) { return rx::just(QuoteList()); });
                   })
                   .subscribe([p](const QuoteList& bars) { p->lines.accept(bars); }));

    // Older candles, one request at a time.
    bag.insert(input.loadMoreData
                   .flatMapFirst([this, weak, services](qint64 time) {
                       auto p = weak.lock();
                       if (!p || !p->shown) return rx::empty<QuoteList>();
                       return hudLoading.track(services.requests->requestJSON(p->candles(QString::number(time))).asObservable().map(detailBars))
                           .catchError([](const rx::Error&) { return rx::empty<QuoteList>(); });
                   })
                   .subscribe([weak](const QuoteList& bars) {
                       auto p = weak.lock();
                       if (p && !bars.empty()) p->older.onNext(bars);
                   }));

    // A saved change shows at once, without a reload.
    bag.insert(input.editSuccessSubject.subscribe([p](const BVEntrustOrderEditModel& change) {
        if (!p->shown) return;
        BVPSPositionItemModel next = *p->shown;
        next.price = strictDouble(change.price).value_or(0);
        next.nums = change.nums;
        next.multi = change.multi;
        next.stoploss = change.stopLoss;
        next.stopProfit = change.stopProfit;
        p->show(next);
    }));

    // Quotes come on any thread; this order's side price and quote reach the screen on the main thread.
    bag.insert(services.quoteFeed->quotes().subscribe([weak, services](const BVMarketSocketModel& quote) {
        services.mainScheduler->schedule([weak, quote] {
            auto p = weak.lock();
            if (!p || !p->shown || quote.quoteCode != p->shown->quoteCode) return;
            p->currentPrice.accept(formattedText(p->shown->isBuy() ? quote.buyPrice : quote.salePrice, int(p->shown->priceDigits)));
            p->quotes.onNext(quote);
        });
    }));
    bag.insert(services.fills.subscribe([weak](const BVMarketSocketEntrustModel& fill) {
        auto p = weak.lock();
        if (p && p->shown && fill.ordersn == p->shown->ordersn) p->delivered.onNext(fill.ordersn);
    }));

    // At most two change preparations per 500 ms; the newest pair of answers wins.
    bag.insert(input.editTrigger.throttle(std::chrono::milliseconds(500), services.mainScheduler)
                   .flatMapLatest([this, p, services](const rx::Unit&) -> rx::Observable<EditData> {
                       if (!p->shown) return rx::empty<EditData>();
                       const BVPSPositionItemModel order = *p->shown;
                       auto info = hudLoading.track(services.requests->requestJSON(BVEndpoint::tradeNeedInfo(order.futureId)).asObservable());
                       auto levels = hudLoading.track(services.requests->requestJSON(BVEndpoint::tradeMarginAlertLevel()).asObservable());
                       return rx::zip(info, levels)
                           .catchError([](const rx::Error&) { return rx::empty<std::tuple<sys::JSON, sys::JSON>>(); })
                           .map([order](const std::tuple<sys::JSON, sys::JSON>& answers) {
                               return EditData{order, BVTradeInfoModel(std::get<0>(answers)), BVTradeMarginLevelModel(std::get<1>(answers))};
                           });
                   })
                   .subscribe([p](const EditData& data) { p->pushEdit.onNext(data); }));

    // One cancellation per confirmation, of the order shown.
    bag.insert(input.deleteTrigger
                   .flatMapFirst([this, weak, services](const rx::Unit&) {
                       auto p = weak.lock();
                       if (!p || !p->shown) return rx::empty<rx::Unit>();
                       const QString account = p->account;
                       // The pending orders and the bill (whose margin the order held) come back together.
                       const auto reload = [services, account] {
                           return rx::zip(services.requests->requestJSON(BVEndpoint::entrustOrderList(QString(), account)).asObservable(),
                                          services.requests->requestJSON(BVEndpoint::userBill()).asObservable())
                               .take(1)
                               .map([services](const std::tuple<sys::JSON, sys::JSON>& answers) {
                                   QList<BVPSPositionItemModel> rows;
                                   for (const sys::JSON& element : std::get<0>(answers).arrayValue()) rows.append(BVPSPositionItemModel(element));
                                   services.positions->entrustOrderList().accept(rows);
                                   services.funds->userBillInfo().accept(BVBillInfo(std::get<1>(answers)));
                                   return rx::Unit();
                               });
                       };
                       return hudLoading.track(services.requests->requestJSON(BVEndpoint::entrustOrderDelete(p->shown->id, account)).asObservable())
                           .catchError([services, reload](const rx::Error& e) {
                               // A lost answer: the notice stands until the reloaded list tells.
                               if (BVNetworkError::answerLost(e)) {
                                   BVUnconfirmedNotice::holdUntil(services.toast, reload());
                               }
                               return rx::empty<sys::JSON>();
                           })
                           .flatMap([this, reload](const sys::JSON&) { return hudLoading.track(reload()); })
                           .catchError([](const rx::Error&) { return rx::empty<rx::Unit>(); });
                   })
                   .subscribe([weak, services](const rx::Unit&) {
                       if (services.closeCompleted) services.closeCompleted();
                       if (auto p = weak.lock()) p->deleted.onNext(rx::Unit());
                   }));

    PositionDetailOutput out;
    out.lineModel = p->lines.asObservable();
    out.listData = p->rows.asObservable();
    out.positionModel = p->order.asObservable().compactMap([](const std::optional<BVPSPositionItemModel>& order) { return order; });
    out.pushEdit = p->pushEdit.asObservable();
    out.deleteSuccess = p->deleted.asObservable();
    out.socketModel = p->quotes.asObservable();
    out.orderType = p->orderType.asObservable();
    out.prependModel = p->older.asObservable();
    out.entrustDeliveredSubject = p->delivered.asObservable();
    out.currentPrice = p->currentPrice.asObservable();
    return out;
}
