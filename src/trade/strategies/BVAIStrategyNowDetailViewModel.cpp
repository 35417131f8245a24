#include "trade/strategies/BVAIStrategyNowDetailViewModel.h"

#include "base/alert/BVToastService.h"
#include "base/alert/BVUnconfirmedNotice.h"
#include "foundation/records/BVBillInfo.h"
#include "foundation/records/BVPSPositionModel.h"
#include "foundation/records/BVTradeInfoModel.h"
#include "foundation/records/FundsPanelModel.h"
#include "foundation/formatting/NumberText.h"
#include "foundation/formatting/TextHelpers.h"
#include "foundation/stores/BVFundsStore.h"
#include "network/BVJSONAble.h"
#include "network/BVNetworkError.h"
#include "network/BVRequestService.h"
#include "rx/BehaviorRelay.h"
#include "shared/endpoints/BVSharedEndpoints.h"
#include "socket/BVMarketSocketModel.h"
#include "socket/BVQuoteFeed.h"
#include "foundation/records/BVTradeDetailInfoModel.h"
#include "foundation/records/BVTradeDetailsDefaultModel.h"
#include "shared/instrument/BVTradeDetailsPanelDataModel.h"
#include "shared/order/BVTradeOrderPath.h"
#include "trade/endpoints/BVTradeEndpoints.h"
#include "trade/order/TradeOrderParams.h"
#include "trade/strategies/BVAIStrategyOrderRules.h"

namespace {

using StrategySides = TradeOrderRules::SidePrices;

// The instrument data one load applies together.
struct StrategyInstrumentData {
    BVTradeDetailsDefaultModel basic;
    BVTradeInfoModel info;
    BVTradeDetailsPanelDataModel prices;
    BVTradeDetailInfoModel detail;
    BVTradeMarginLevelModel levels;
};

template <class T>
void setIfChanged(const rx::BehaviorRelay<T>& relay, const T& value) {
    if (!(relay.value() == value)) relay.accept(value);
}

} // namespace

BVAIStrategyNowDetailViewModel::Services BVAIStrategyNowDetailViewModel::Services::live() {
    Services s{BVOrderServices::live()};
    s.fundsPanels = BVFundsStore::shared().fundsPanel().asObservable();
    // Not tied to any screen: the store learns of an order whose screen has gone.
    s.refreshStore = [](const QString& demoMode, std::function<void()> done) {
        BVTradeOrderPath::shared().reload(demoMode, [done](bool) {
            if (done) done();
        });
    };
    s.toast = BVToastService::app();
    return s;
}

struct BVAIStrategyNowDetailViewModel::Private {
    Services s;
    std::optional<BVAIStrategyModel> strategy;
    std::optional<StrategySides> live;
    std::optional<StrategySides> panel;
    std::optional<BVTradeInfoModel> info;
    std::optional<BVTradeMarginLevelModel> levels;
    QString quoteCode;
    // A claim of the screen's own on its instrument's quotes, so that the screens beneath, which
    // set the codes of the screen in front, neither lose theirs nor take this one away.
    rx::Disposable quoteHold;
    QString lots;
    QString orderPrice;
    bool attempting = false;

    rx::BehaviorRelay<std::optional<BVAIStrategyModel>> model{std::nullopt};
    rx::BehaviorRelay<QString> buttonTitle{QStringLiteral("--")};
    rx::BehaviorRelay<QString> lotSizeUnit{QString()};
    rx::BehaviorRelay<std::optional<std::pair<QString, QString>>> minMax{std::nullopt};
    rx::BehaviorRelay<QString> currentMulti{QString()};
    rx::BehaviorRelay<QStringList> multis{{}};
    rx::BehaviorRelay<double> cash{0};
    rx::BehaviorRelay<QString> pay{QStringLiteral("0.00")};
    rx::BehaviorRelay<double> available{0};
    rx::BehaviorRelay<bool> tpOn{true}, tpValid{true}, slOn{true}, slValid{true}, pendedOn{false}, locked{false};
    rx::BehaviorRelay<double> tpExpect{0}, slExpect{0};
    rx::PublishSubject<QString> pushDeposit;
    rx::PublishSubject<MarginWarning> pushMargin;
    rx::PublishSubject<BVTradeConfigModel> success;
    // Counted by the view model's overlay indicator while subscribed; it holds the counter, not
    // the view model, so an order that outlives the screen still ends its count.
    rx::Observable<rx::Unit> busy = rx::never<rx::Unit>();

    explicit Private(Services services) : s(std::move(services)) {}
    ~Private() { quoteHold.dispose(); }

    void reprice() {
        if (!strategy || !panel) return;
        const auto p = BVAIStrategyOrderRules::pricing(*strategy, pendedOn.value(), live, *panel);
        tpValid.accept(p.takeProfitValid);
        if (!p.takeProfitValid) setIfChanged(tpOn, false);
        slValid.accept(p.stopLossValid);
        if (!p.stopLossValid) setIfChanged(slOn, false);
        orderPrice = p.orderPrice;
        remargin();
        retitle();
    }
    void remargin() {
        if (!info) return;
        const double c = BVAIStrategyOrderRules::cashDeposit(*info, lots, orderPrice);
        setIfChanged(cash, c);
        setIfChanged(pay, BVAIStrategyOrderRules::payDeposit(c, currentMulti.value()));
        if (!strategy) return;
        setIfChanged(tpExpect, BVAIStrategyOrderRules::expectedValue(*strategy, *info, lots, orderPrice, strategy->takeProfit));
        setIfChanged(slExpect, BVAIStrategyOrderRules::expectedValue(*strategy, *info, lots, orderPrice, strategy->stopLoss));
    }
    void retitle() {
        if (strategy) setIfChanged(buttonTitle, BVAIStrategyOrderRules::buttonTitle(*strategy, pendedOn.value(), orderPrice));
    }
    void apply(const StrategyInstrumentData& data) {
        s.setChartInstrument(data.basic.priceDigits, data.prices.closePrice);
        if (quoteCode != data.basic.quoteCode) {
            quoteHold.dispose();
            quoteCode = data.basic.quoteCode;
            quoteHold = quoteCode.isEmpty() ? rx::Disposable() : s.quoteFeed->holdCodes({quoteCode});
            live.reset();
        }
        panel = StrategySides{data.prices.buyPrice, data.prices.salePrice};
        info = data.info;
        const bool marketClosed = data.basic.status == QLatin1String("0") || data.basic.tradeStatus == QLatin1String("0");
        locked.accept(marketClosed);
        if (marketClosed) pendedOn.accept(true);
        lotSizeUnit.accept(data.detail.tradeUnit);
        minMax.accept(std::pair(localizedDecimalText(data.info.minNums), localizedDecimalText(data.info.limitNums)));
        multis.accept(data.info.multi.split(QLatin1Char(',')));
        const QString stored = s.setting(QStringLiteral("Config") + data.info.quoteCode);
        currentMulti.accept(stored.isEmpty() ? data.info.defaultMulti : stored);
        levels = data.levels;
        reprice();
    }
    void placeOrder(const std::shared_ptr<Private>& self);
    void confirm(const std::shared_ptr<Private>& self);
};

BVAIStrategyNowDetailViewModel::BVAIStrategyNowDetailViewModel() : BVAIStrategyNowDetailViewModel(Services::live()) {}
BVAIStrategyNowDetailViewModel::BVAIStrategyNowDetailViewModel(Services services)
    : d(std::make_shared<Private>(std::move(services))) {}
BVAIStrategyNowDetailViewModel::~BVAIStrategyNowDetailViewModel() { setDisposeBag(rx::DisposeBag()); }

QString BVAIStrategyNowDetailViewModel::orderPrice() const { return d->orderPrice; }

void BVAIStrategyNowDetailViewModel::Private::confirm(const std::shared_ptr<Private>& self) {
    // One order per confirmation: a tap while an attempt runs is dropped.
    if (attempting || !strategy || !info) return;
    const std::optional<FundsPanelModel> funds = s.fundsPanel();
    if (!funds) return;
    const QString amount = pay.value();
    if (!TradeOrderRules::fundsCheck(amount, funds->usableBalance)) {
        pushDeposit.onNext(s.demoFlag());
        return;
    }
    attempting = true;
    if (!s.marginReminderOn()) return placeOrder(self);
    const std::optional<FundsPanelModel> now = s.fundsPanel();
    const double payNumber = parsedDouble(amount).value_or(0);
    // Without the funds or with nothing to divide by there is no level to judge: no order.
    if (!now || !levels || payNumber + now->margin == 0) {
        attempting = false;
        return;
    }
    const auto check = TradeOrderRules::marginLevelCheck(true, amount, now->equity, now->margin, *levels);
    if (!check.warn) return placeOrder(self);
    bool ok = false;
    const int side = strategy->trend.toInt(&ok);
    const std::weak_ptr<Private> weak = self;
    pushMargin.onNext({ok ? std::optional(side) : std::nullopt, check.nowLevel, check.tipLevel,
                       [weak] {
                           if (auto p = weak.lock()) p->placeOrder(p);
                       },
                       [weak] {
                           if (auto p = weak.lock()) p->attempting = false;
                       }});
}

void BVAIStrategyNowDetailViewModel::Private::placeOrder(const std::shared_ptr<Private>& self) {
    TradeOrderParams params;
    params.detailModel = *info;
    params.detailModel.id = strategy->futuresId;
    params.detailModel.charge = QStringLiteral("0.0");
    params.currentOrderPrice = orderPrice;
    params.orderType = strategy->isBuy() ? 1 : 2;
    params.buyType = pendedOn.value() ? 2 : 1;
    params.lotSize = TradeOrderParams::canonical(lots);
    params.currentMulti = currentMulti.value();
    params.couponEnable = false;
    params.payDeposit = pay.value();
    params.stopProfitPrice = tpOn.value() ? strategy->takeProfit : QString();
    params.stopLossPrice = slOn.value() ? strategy->stopLoss : QString();
    params.demoMode = s.demoFlag();
    const std::weak_ptr<Private> weak = self;
    const auto refresh = s.refreshStore;
    const QString demoMode = params.demoMode;
    // The overlay covers the order and the reload of the lists that follows it.
    const rx::Disposable overlay = busy.subscribe([](const rx::Unit&) {});
    // The request outlives the screen: its answer still reaches the store.
    s.requests->requestJSON(params.tradeOrder())
        .subscribe(
            [weak, refresh, demoMode, overlay](const sys::JSON& answer) {
                if (auto p = weak.lock()) {
                    p->attempting = false;
                    p->success.onNext(BVTradeConfigModel(answer));
                }
                refresh(demoMode, [overlay] { overlay.dispose(); });
            },
            [weak, refresh, demoMode, overlay, toast = s.toast](const rx::Error& error) {
                if (BVNetworkError::answerLost(error)) {
                    // Sent, but the answer was lost: its notice stands, and no second order goes,
                    // until the refreshed lists show what became of it.
                    BVUnconfirmedNotice::hold(toast.get());
                    refresh(demoMode, [weak, toast, overlay] {
                        overlay.dispose();
                        BVUnconfirmedNotice::settle(toast.get());
                        if (auto p = weak.lock()) p->attempting = false;
                    });
                    return;
                }
                overlay.dispose();
                if (auto p = weak.lock()) p->attempting = false;
            });
}

BVAIStrategyNowDetailViewModel::FAQDetailOutput BVAIStrategyNowDetailViewModel::transform(const FAQDetailInput& input) {
    const std::shared_ptr<Private> p = d;
    rx::DisposeBag& bag = disposeBag();
    const Services& s = p->s;
    const QString id = input.id;
    const ErrorTracker* errors = &error;
    const ActivityIndicator* tracker = &loading;
    p->busy = hudLoading.track(rx::never<rx::Unit>());

    // The strategy first, then the five instrument requests together; a failure of any ends the load.
    const auto reported = [errors, tracker](const rx::Single<sys::JSON>& single) {
        return tracker->track(trackError(single.asObservable(), *errors));
    };
    const auto quiet = [tracker](const rx::Single<sys::JSON>& single) { return tracker->track(single.asObservable()); };
    const auto load = [p, id, reported, quiet](const rx::Unit&) {
        const Services& s = p->s;
        return reported(s.requests->requestJSON(BVEndpoint::aiStrategyNowDetail(id)))
            .map([](const sys::JSON& json) { return BVAIStrategyModel(json); })
            .doOnNext([p](const BVAIStrategyModel& strategy) {
                p->strategy = strategy;
                p->model.accept(strategy);
                p->reprice();
            })
            .flatMap([p, reported, quiet](const BVAIStrategyModel& strategy) {
                const Services& s = p->s;
                const QString f = strategy.futuresId;
                return rx::zip(reported(s.requests->requestJSON(BVEndpoint::protocolBasicInfo(f))), quiet(s.requests->requestJSON(BVEndpoint::tradeNeedInfo(f))),
                               reported(s.requests->requestJSON(BVEndpoint::protocolPrice(f))), quiet(s.requests->requestJSON(BVEndpoint::protocolDetailInfo(f))),
                               quiet(s.requests->requestJSON(BVEndpoint::tradeMarginAlertLevel())),
                               [](const sys::JSON& b, const sys::JSON& i, const sys::JSON& pr, const sys::JSON& de, const sys::JSON& l) {
                                   return StrategyInstrumentData{BVTradeDetailsDefaultModel(b), BVTradeInfoModel(i),
                                                                 BVTradeDetailsPanelDataModel(pr), BVTradeDetailInfoModel(de),
                                                                 BVTradeMarginLevelModel(l)};
                               })
                    .take(1);
            })
            .catchError([](const rx::Error&) { return rx::empty<StrategyInstrumentData>(); });
    };
    bag.insert(rx::merge(input.getData, reloadTrigger.asObservable()).flatMapLatest(load).subscribe([p](const StrategyInstrumentData& data) {
        p->apply(data);
    }));
    bag.insert(s.quoteFeed->quotes().observeOn(s.mainScheduler).subscribe([p](const BVMarketSocketModel& quote) {
        if (p->quoteCode.isEmpty() || quote.quoteCode != p->quoteCode) return;
        p->live = StrategySides{quote.buyPrice, quote.salePrice};
        p->reprice();
    }));
    // The panel is repriced off the main thread.
    bag.insert(s.fundsPanels.observeOn(s.mainScheduler).subscribe([p](const std::optional<FundsPanelModel>& funds) {
        if (funds) setIfChanged(p->available, funds->usableBalance);
    }));
    bag.insert(input.takeProfitIsOn.subscribe([p](bool on) { p->tpOn.accept(on && p->tpValid.value()); }));
    bag.insert(input.stopLossIsOn.subscribe([p](bool on) { p->slOn.accept(on && p->slValid.value()); }));
    bag.insert(input.pendedIsOn.subscribe([p](bool on) {
        p->pendedOn.accept(on || p->locked.value());
        p->reprice();
    }));
    bag.insert(input.lotSize.subscribe([p](const QString& lots) {
        p->lots = lots;
        p->remargin();
    }));
    bag.insert(input.selectMulti.subscribe([p](const QString& multi) {
        p->currentMulti.accept(multi);
        p->s.setSetting(QStringLiteral("Config") + p->quoteCode, multi);
        p->remargin();
    }));
    bag.insert(input.confirmTrigger.subscribe([p](const rx::Unit&) { p->confirm(p); }));

    return {
        p->model.asObservable().compactMap([](const std::optional<BVAIStrategyModel>& m) { return m; }).asDriverOnErrorComplete(),
        p->buttonTitle.asDriver(),
        p->lotSizeUnit.asDriver(),
        p->minMax.asObservable()
            .compactMap([](const std::optional<std::pair<QString, QString>>& m) { return m; })
            .asDriverOnErrorComplete(),
        p->currentMulti.asDriver(),
        p->multis.asDriver(),
        p->cash.asDriver(),
        p->pay.asDriver(),
        p->available.asDriver(),
        p->tpOn.asDriver(),
        p->tpValid.asDriver(),
        p->slOn.asDriver(),
        p->slValid.asDriver(),
        p->tpExpect.asDriver(),
        p->slExpect.asDriver(),
        p->pendedOn.asDriver(),
        p->locked.asDriver(),
        p->pushDeposit.asObservable(),
        p->pushMargin.asObservable(),
        p->success.asObservable(),
    };
}
