#include "trade/orderform/BVTradeConfigViewModel.h"

#include "chart/model/InstrumentReference.h"
#include "foundation/BVBillInfo.h"
#include "foundation/BVGlobalDataManager.h"
#include "foundation/BVUserDefaultsKey.h"
#include "foundation/FundsPanelModel.h"
#include "foundation/NumberText.h"
#include "foundation/TextHelpers.h"
#include "network/BVAPI.h"
#include "network/BVApiManager.h"
#include "rx/MainScheduler.h"
#include "rx/Rx.h"
#include "socket/BVMarketSocketModel.h"
#include "socket/BVWebSocketManager.h"
#include "sys/Localization.h"
#include "sys/UserDefaults.h"
#include "trade/instrument/BVTradeDetailInfoModel.h"
#include "trade/instrument/BVTradeDetailsDefaultModel.h"
#include "trade/instrument/BVTradeDetailsPanelDataModel.h"
#include "trade/order/BVTradeOrderPath.h"
#include "trade/order/TradeOrderParams.h"
#include "trade/order/TradeOrderRules.h"
#include "trade/orderform/BVTradeConfigCandles.h"

namespace {

using ConfigSides = TradeOrderRules::SidePrices;

// The seven answers of one page load, applied together.
struct ConfigPageData {
    BVTradeDetailsDefaultModel basic;
    BVTradeInfoModel info;
    BVTradeDetailsPanelDataModel prices;
    BVTradeDetailInfoModel detail;
    QList<BVDepositCouponsItemModel> coupons;
    BVTradeMarginLevelModel levels;
    BVBillInfo bill;
};

template <class T>
void acceptChanged(const rx::BehaviorRelay<T>& relay, const T& value) {
    if (!(relay.value() == value)) relay.accept(value);
}

template <class T>
rx::Driver<T> presentOnly(const rx::BehaviorRelay<std::optional<T>>& relay) {
    return relay.asObservable().compactMap([](const std::optional<T>& v) { return v; }).asDriverOnErrorComplete();
}

} // namespace

BVTradeConfigViewModel::Services BVTradeConfigViewModel::Services::live() {
    BVGlobalDataManager& store = BVGlobalDataManager::shared();
    Services s;
    s.requestJSON = [](const BVAPI& api) { return BVApiManager::shared().requestJSON(api); };
    s.requestList = [](const BVAPI& api) { return BVApiManager::shared().requestList(api); };
    s.quotes = BVWebSocketManager::shared().quoteSubject.asObservable().observeOn(rx::MainScheduler::instance());
    s.fundsPanel = [&store] { return store.fundsPanel.value(); };
    s.demoFlag = [&store] { return store.moniAccount.value(); };
    s.demoFlags = store.moniAccount.asObservable();
    s.setting = [](const QString& key) { return sys::UserDefaults::standard().string(key); };
    s.setSetting = [](const QString& key, const QString& value) { sys::UserDefaults::standard().set(value, key); };
    s.marginReminderOn = [] {
        return sys::UserDefaults::standard().boolValue(BVUserDefaults::rawValue(BVUserDefaultsKey::marginRatioReminder));
    };
    s.storeBill = [&store](const BVBillInfo& bill) { store.userBillInfo.accept(bill); };
    s.setChartInstrument = [](int digits, double reference) {
        setPriceDigits(digits);
        setReferencePrice(reference);
    };
    s.orderPath = []() -> BVTradeOrderPath& { return BVTradeOrderPath::shared(); };
    return s;
}

struct BVTradeConfigViewModel::Private {
    Services s;
    QString futureId;
    QString quoteCode;
    std::optional<BVTradeInfoModel> info;
    std::optional<BVTradeDetailsPanelDataModel> panel;
    std::optional<BVTradeMarginLevelModel> levels;
    std::optional<ConfigSides> live;
    std::optional<QString> limitPrice;
    std::optional<Coupon> coupon;
    QString lots;
    QString multi;
    bool tpOn = false, slOn = false;
    QString tpText, slText;
    bool confirming = false;

    rx::BehaviorRelay<int> jingdu{2};
    rx::BehaviorRelay<std::optional<QString>> name{std::nullopt}, feature{std::nullopt}, unitNum{std::nullopt},
        lotSizeUnit{std::nullopt}, charge{std::nullopt}, unitPrice{std::nullopt}, defaultMulti{std::nullopt},
        realTime{std::nullopt}, orderPrice{std::nullopt}, navPrice{std::nullopt}, pay{std::nullopt}, total{std::nullopt},
        minEntrust{std::nullopt}, maxEntrust{std::nullopt}, defaultEntrust{std::nullopt}, lotEcho{std::nullopt},
        outputLots{std::nullopt}, defaultTakeProfit{std::nullopt}, defaultStopLoss{std::nullopt};
    rx::BehaviorRelay<BVMarketTrend> trend{BVMarketTrend::unchanged};
    rx::BehaviorRelay<std::optional<std::pair<QString, QString>>> minMax{std::nullopt};
    rx::BehaviorRelay<std::optional<QStringList>> buyNums{std::nullopt}, multis{std::nullopt};
    rx::BehaviorRelay<int> orderType{1}, buyType{1}, couponCount{0};
    rx::BehaviorRelay<double> cash{0};
    rx::BehaviorRelay<std::optional<BVTradeInfoModel>> detail{std::nullopt};
    rx::BehaviorRelay<QList<Coupon>> coupons{{}};
    rx::BehaviorRelay<QString> couponValue{QStringLiteral("0.00")}, infoCoupon{QStringLiteral("0.00")};
    rx::BehaviorRelay<bool> couponUsable{true}, closed{false};
    rx::BehaviorRelay<std::optional<BVMarketSocketModel>> quote{std::nullopt};
    rx::PublishSubject<std::pair<QList<Coupon>, std::optional<Coupon>>> pushCoupons;
    rx::PublishSubject<BVTradeConfigModel> placed, detailPage;
    rx::PublishSubject<QString> pushDeposit, toast;
    rx::PublishSubject<MarginWarning> pushMargin;

    explicit Private(Services services) : s(std::move(services)) {}

    int digits() const { return info ? info->jingdu : 2; }

    void reprice() {
        if (!panel) return;
        const ConfigSides data{panel->buyPrice, panel->salePrice};
        const int side = orderType.value();
        const QString now = TradeOrderRules::currentRealTimePrice(side, live, data, digits());
        acceptChanged(realTime, std::optional(now));
        acceptChanged(navPrice, std::optional(TradeOrderRules::navPrice(side, now)));
        // A pending price counts once the page has given one.
        if (buyType.value() == 1 || limitPrice) {
            const QString price = TradeOrderRules::currentOrderPrice(buyType.value(), side, live, data, digits(), limitPrice.value_or(QString()));
            acceptChanged(orderPrice, std::optional(price));
            acceptChanged(trend, TradeOrderRules::riseOrFall(price, panel->closePrice));
        }
        remargin();
    }
    void remargin() {
        if (!info) return;
        const QString price = orderPrice.value().value_or(QString());
        const double c = TradeOrderRules::cashDeposit(*info, lots, price);
        acceptChanged(cash, c);
        const QString deduction = TradeOrderRules::infoCouponValue(coupon, lots);
        acceptChanged(infoCoupon, deduction);
        acceptChanged(couponUsable, TradeOrderRules::coupenEnable(coupon, lots));
        acceptChanged(pay, std::optional(TradeOrderRules::payDeposit(c, multi)));
        acceptChanged(total, std::optional(TradeOrderRules::totalAmount(c, multi, info->charge, deduction)));
    }
    // The pending price's range and default around the side price: from the price data when the
    // page loads, from the live quote when the side or the order type changes.
    void rebound(bool fromLive) {
        if (!panel || !info || (fromLive && !live)) return;
        const ConfigSides data{panel->buyPrice, panel->salePrice};
        const auto range = TradeOrderRules::entrustRange(
            TradeOrderRules::sidePrice(orderType.value(), fromLive ? live : std::nullopt, data), orderType.value(), digits());
        minEntrust.accept(range.minEntrustPrice);
        maxEntrust.accept(range.maxEntrustPrice);
        defaultEntrust.accept(range.defaultEntrustValue);
    }
    void apply(const ConfigPageData& data) {
        s.setChartInstrument(data.basic.jingdu, data.prices.closePrice);
        s.storeBill(data.bill);
        quoteCode = data.basic.hqProno;
        panel = data.prices;
        const bool isClosed = data.basic.status == QLatin1String("0") || data.basic.tradeStatus == QLatin1String("0");
        closed.accept(isClosed);
        buyType.accept(isClosed ? 2 : 1);
        levels = data.levels;
        info = data.info;
        jingdu.accept(data.info.jingdu);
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
        multis.accept(offered);
        // A stored leverage the instrument no longer offers gives way to its default.
        const QString stored = s.setting(QStringLiteral("Config") + data.info.hqProno);
        const QString chosen = !stored.isEmpty() && offered.contains(stored) ? stored : data.info.defaultMulti;
        if (multi.isEmpty()) multi = chosen;
        defaultMulti.accept(chosen);
        coupons.accept(data.coupons);
        couponCount.accept(int(data.coupons.size()));
        rebound(false);
        reprice();
    }
    void confirm(const std::shared_ptr<Private>& self);
    void placeOrder(const std::shared_ptr<Private>& self);
};

BVTradeConfigViewModel::BVTradeConfigViewModel() : BVTradeConfigViewModel(Services::live()) {}
BVTradeConfigViewModel::BVTradeConfigViewModel(Services services) : d(std::make_shared<Private>(std::move(services))) {}
BVTradeConfigViewModel::~BVTradeConfigViewModel() { setDisposeBag(rx::DisposeBag()); }

bool BVTradeConfigViewModel::isConfirming() const { return d->confirming; }

void BVTradeConfigViewModel::Private::confirm(const std::shared_ptr<Private>& self) {
    // One order per confirmation: nothing new starts while one runs.
    if (confirming || !info || !levels || !panel) return;
    const std::optional<FundsPanelModel> funds = s.fundsPanel();
    if (!funds) return;
    const int side = orderType.value();
    const QString price = orderPrice.value().value_or(QString());
    const auto failed = TradeOrderRules::takeProfitCheck(tpOn, side, tpText, price, info->unitPrice)
                            .or_else([&] { return TradeOrderRules::stopLossCheck(slOn, side, slText, price, info->unitPrice); });
    if (failed) {
        toast.onNext(TradeOrderRules::priceCheckMessage(*failed, info->jingdu));
        return;
    }
    const QString amount = total.value().value_or(QString());
    if (!TradeOrderRules::fundsCheck(amount, funds->usableBalance)) {
        pushDeposit.onNext(s.demoFlag());
        return;
    }
    confirming = true;
    const auto check = TradeOrderRules::marginLevelCheck(s.marginReminderOn(), amount, funds->equity, funds->margin, *levels);
    if (!check.warn) return placeOrder(self);
    const std::weak_ptr<Private> weak = self;
    pushMargin.onNext({std::optional(side), check.nowLevel, check.tipLevel,
                       [weak] {
                           if (auto p = weak.lock()) p->placeOrder(p);
                       },
                       [weak] {
                           if (auto p = weak.lock()) p->confirming = false;
                       }});
}

void BVTradeConfigViewModel::Private::placeOrder(const std::shared_ptr<Private>& self) {
    TradeOrderParams params;
    params.detailModel = *info;
    params.currentOrderPrice = TradeOrderParams::canonical(orderPrice.value().value_or(QString()));
    params.orderType = orderType.value();
    params.buyType = buyType.value();
    params.lotSize = TradeOrderParams::canonical(lots);
    params.currentMulti = multi;
    params.couponId = TradeOrderRules::couponId(coupon);
    params.coupenEnable = couponUsable.value();
    params.payDeposit = pay.value().value_or(QString());
    params.stopProfitPrice = tpOn ? TradeOrderParams::canonical(tpText) : QString();
    params.stopLossPrice = slOn ? TradeOrderParams::canonical(slText) : QString();
    params.moni = s.demoFlag();
    const std::weak_ptr<Private> weak = self;
    // The path outlives the page: the store learns of the order also after the page has gone.
    s.orderPath().place(params.tradeOrder(), params.moni,
                        {[weak](const BVTradeConfigModel& order) {
                             if (auto p = weak.lock()) p->placed.onNext(order);
                         },
                         [weak](BVTradeOrderPath::Outcome outcome, const std::optional<BVTradeConfigModel>& order) {
                             auto p = weak.lock();
                             if (!p) return;
                             p->confirming = false;
                             if (outcome == BVTradeOrderPath::Outcome::placed && order) p->detailPage.onNext(*order);
                         }});
}

BVTradeConfigViewModel::TradeConfigOutput BVTradeConfigViewModel::transform(const TradeConfigInput& input) {
    const std::shared_ptr<Private> p = d;
    rx::DisposeBag& bag = disposeBag();
    const ErrorTracker* errors = &error;
    const ActivityIndicator* tracker = &loading;

    bag.insert(input.futureId.subscribe([p](const QString& id) { p->futureId = id; }));
    // Every answer is needed; a failure of any shows the error view, whose retry loads again. A
    // voucher list that fails counts as empty.
    const auto load = [p, errors, tracker](const rx::Unit&) {
        const Services& s = p->s;
        const QString f = p->futureId;
        const auto json = [&s, errors, tracker](const BVAPI& api) {
            return tracker->track(trackError(s.requestJSON(api).asObservable(), *errors));
        };
        const auto coupons = tracker->track(s.requestList(BVAPI::userCoupon(QStringLiteral("0"), f))
                                                .asObservable()
                                                .catchAndReturn(QList<sys::JSON>()));
        return rx::zip(json(BVAPI::protocolBasicInfo(f)), json(BVAPI::tradeNeedInfo(f)), json(BVAPI::protocolPrice(f)),
                       json(BVAPI::protocolDetailInfo(f)), coupons, json(BVAPI::tradeMarginAlertLevel()), json(BVAPI::userBill()),
                       [](const sys::JSON& b, const sys::JSON& i, const sys::JSON& pr, const sys::JSON& de, const QList<sys::JSON>& c,
                          const sys::JSON& l, const sys::JSON& bill) {
                           QList<BVDepositCouponsItemModel> list;
                           for (const sys::JSON& item : c) list.append(BVDepositCouponsItemModel(item));
                           return ConfigPageData{BVTradeDetailsDefaultModel(b), BVTradeInfoModel(i), BVTradeDetailsPanelDataModel(pr),
                                                 BVTradeDetailInfoModel(de), list, BVTradeMarginLevelModel(l), BVBillInfo(bill)};
                       })
            .take(1)
            .catchError([](const rx::Error&) { return rx::empty<ConfigPageData>(); });
    };
    bag.insert(rx::merge(input.getData, reloadTrigger.asObservable()).flatMapLatest(load).subscribe([p](const ConfigPageData& data) {
        p->apply(data);
    }));

    bag.insert(p->s.quotes.subscribe([p](const std::optional<BVMarketSocketModel>& quote) {
        if (!quote || p->quoteCode.isEmpty() || quote->prono != p->quoteCode) return;
        p->quote.accept(*quote);
        p->live = ConfigSides{quote->buyPrice, quote->salePrice};
        p->reprice();
    }));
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
        if (p->info) p->s.setSetting(QStringLiteral("Config") + p->info->hqProno, multi);
        p->remargin();
    }));
    bag.insert(input.couponSelectModel.subscribe([p](const std::optional<Coupon>& coupon) {
        p->coupon = coupon;
        p->couponValue.accept(TradeOrderRules::couponValue(coupon));
        if (coupon) p->outputLots.accept(TradeOrderRules::outputLotSize(*coupon, p->lots));
        p->remargin();
    }));
    bag.insert(input.oneClickLotSize.subscribe([p](const QString& lots) {
        if (!lots.isEmpty()) p->outputLots.accept(lots);
    }));
    bag.insert(input.couponTigger.subscribe([p](const rx::Unit&) { p->pushCoupons.onNext({p->coupons.value(), p->coupon}); }));
    bag.insert(input.stopProfitIsOn.subscribe([p](bool on) { p->tpOn = on; }));
    bag.insert(input.stopProfitPrice.subscribe([p](const QString& text) { p->tpText = text; }));
    bag.insert(input.stopLossIsOn.subscribe([p](bool on) { p->slOn = on; }));
    bag.insert(input.stopLossPrice.subscribe([p](const QString& text) { p->slText = text; }));
    bag.insert(input.takeProfitOnSubject.subscribe([p](const rx::Unit&) {
        const QString price = TradeOrderRules::defaultTakeProfitPrice(p->orderPrice.value().value_or(QString()), p->orderType.value(), p->digits());
        if (!price.isEmpty()) p->defaultTakeProfit.accept(price);
    }));
    bag.insert(input.stopLessOnSubject.subscribe([p](const rx::Unit&) {
        const QString price = TradeOrderRules::defaultStopLossPrice(p->orderPrice.value().value_or(QString()), p->orderType.value(), p->digits());
        if (!price.isEmpty()) p->defaultStopLoss.accept(price);
    }));
    bag.insert(input.confirmTiggler.subscribe([p](const rx::Unit&) { p->confirm(p); }));
    const BVTradeConfigCandles::Output candles = BVTradeConfigCandles::bind(
        {input.chartTogger, p->orderType.asObservable(), input.loadMoreData,
         [weak = std::weak_ptr<Private>(p)] {
             const auto alive = weak.lock();
             return alive ? alive->futureId : QString();
         },
         p->s.requestList, &kLineLoading, &hudLoading},
        bag);

    return {
        p->jingdu.asDriver(),
        presentOnly(p->name),
        presentOnly(p->feature),
        presentOnly(p->navPrice),
        presentOnly(p->unitNum),
        presentOnly(p->realTime),
        p->trend.asDriver(),
        presentOnly(p->lotSizeUnit),
        presentOnly(p->minMax),
        presentOnly(p->buyNums),
        presentOnly(p->orderPrice),
        p->orderType.asDriver(),
        p->cash.asDriver(),
        presentOnly(p->multis),
        presentOnly(p->defaultMulti),
        presentOnly(p->pay),
        presentOnly(p->charge),
        presentOnly(p->total),
        presentOnly(p->detail),
        presentOnly(p->lotEcho),
        presentOnly(p->defaultEntrust),
        presentOnly(p->minEntrust),
        presentOnly(p->maxEntrust),
        presentOnly(p->unitPrice),
        p->coupons.asDriver(),
        p->pushCoupons.asObservable(),
        p->couponValue.asDriver(),
        p->couponCount.asDriver(),
        p->placed.asObservable(),
        p->detailPage.asObservable(),
        presentOnly(p->defaultTakeProfit),
        presentOnly(p->defaultStopLoss),
        p->pushDeposit.asObservable(),
        p->pushMargin.asObservable(),
        p->couponUsable.asDriver(),
        presentOnly(p->outputLots),
        p->infoCoupon.asDriver(),
        p->s.demoFlags.asDriver(QString()),
        p->closed.asDriver(),
        p->buyType.asDriver(),
        presentOnly(p->quote),
        p->toast.asObservable(),
        candles.lineModel,
        candles.prependModel,
    };
}
