#include "trade/strategies/order/BVAIStrategyNowDetailViewModel.h"

#include "base/model/BVBaseViewModelPrivate.h"
#include "base/alert/BVToastService.h"
#include "base/alert/BVUnconfirmedNotice.h"
#include "base/orderform/BVMarginSheetStep.h"
#include "foundation/models/trade/BVPSPositionModel.h"
#include "foundation/models/trade/BVTradeInfoModel.h"
#include "foundation/models/account/FundsPanelModel.h"
#include "foundation/formatting/NumberText.h"
#include "foundation/formatting/TextHelpers.h"
#include "foundation/stores/BVFundsStore.h"
#include "network/BVRecordRequests.h"
#include "network/BVNetworkError.h"
#include "network/BVRequestService.h"
#include "rx/BehaviorRelay.h"
#include "shared/endpoints/BVSharedEndpoints.h"
#include "socket/BVMarketSocketModel.h"
#include "socket/BVQuoteFeed.h"
#include "foundation/models/trade/BVTradeDetailInfoModel.h"
#include "foundation/models/trade/BVTradeDetailsDefaultModel.h"
#include "shared/instrument/BVTradeDetailsPanelDataModel.h"
#include "shared/order/BVTradeOrderPath.h"
#include "trade/endpoints/BVTradeEndpoints.h"
#include "trade/order/TradeOrderParams.h"
#include "trade/strategies/order/BVAIStrategyOrderRules.h"
#include "base/model/ActivityIndicator.h"
#include "base/model/ErrorTracker.h"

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

struct BVAIStrategyNowDetailViewModel::Private : BVBaseViewModel::Private {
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
        // Without the instrument's prices there is no order price, but the button names the side
        // (and the entry price of a pending order) as soon as the strategy has come.
        if (!strategy || !panel) {
            retitle();
            return;
        }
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
    TradeOrderParams orderParams() const;
    rx::Observable<BVTradeConfigModel> attempt(const std::shared_ptr<Private>& self);
};

BVAIStrategyNowDetailViewModel::Private* BVAIStrategyNowDetailViewModel::d_func() const { return static_cast<Private*>(viewModelPrivate()); }

BVAIStrategyNowDetailViewModel::BVAIStrategyNowDetailViewModel() : BVAIStrategyNowDetailViewModel(Services::live()) {}
BVAIStrategyNowDetailViewModel::BVAIStrategyNowDetailViewModel(Services services)
    : BVBaseViewModel(std::make_shared<Private>(std::move(services))) {}
BVAIStrategyNowDetailViewModel::~BVAIStrategyNowDetailViewModel() { setDisposeBag(rx::DisposeBag()); }

QString BVAIStrategyNowDetailViewModel::orderPrice() const { return d_func()->orderPrice; }

// The order the form stands for now: the strategy's direction, its take-profit and stop-loss
// when switched on, at the market or pending at its entry price.
TradeOrderParams BVAIStrategyNowDetailViewModel::Private::orderParams() const {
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
    return params;
}

namespace {

using StrategyServices = BVAIStrategyNowDetailViewModel::Services;

// One order, sent once. The request outlives the page, and the store's lists are refreshed after
// it either way. The stream gives the accepted order and ends when the attempt is over: at once
// after an answer or a refusal, once the refreshed lists have decided after a lost answer (its
// notice stands until then). `busy` is counted by the overlay while it is subscribed: it covers
// the order and the refresh that follows it.
rx::Observable<BVTradeConfigModel> sentStrategyOrder(const StrategyServices& s, const TradeOrderParams& params,
                                                     const rx::Observable<rx::Unit>& busy) {
    return rx::Observable<BVTradeConfigModel>::create([s, params, busy](const rx::Observer<BVTradeConfigModel>& page) {
        const auto refresh = s.refreshStore;
        const QString demoMode = params.demoMode;
        const rx::Disposable overlay = busy.subscribe([](const rx::Unit&) {});
        requestRecord<BVTradeConfigModel>(*s.requests, params.tradeOrder())
            .subscribe(
                [page, refresh, demoMode, overlay](const BVTradeConfigModel& placed) {
                    page.onNext(placed);
                    page.onCompleted();
                    refresh(demoMode, [overlay] { overlay.dispose(); });
                },
                [page, refresh, demoMode, overlay, toast = s.toast](const rx::Error& error) {
                    if (!BVNetworkError::answerLost(error)) {
                        overlay.dispose();
                        page.onCompleted();
                        return;
                    }
                    BVUnconfirmedNotice::hold(toast.get());
                    refresh(demoMode, [page, toast, overlay] {
                        overlay.dispose();
                        BVUnconfirmedNotice::settle(toast.get());
                        page.onCompleted();
                    });
                });
        return rx::Disposable();
    });
}

} // namespace

// One confirmation: the funds must cover the margin, and a low margin level asks the sheet first;
// then the order. The stream ends when the attempt is over, so that taps meanwhile are dropped.
rx::Observable<BVTradeConfigModel> BVAIStrategyNowDetailViewModel::Private::attempt(const std::shared_ptr<Private>& self) {
    if (!strategy || !info) return rx::empty<BVTradeConfigModel>();
    const std::optional<FundsPanelModel> funds = s.fundsPanel();
    if (!funds) return rx::empty<BVTradeConfigModel>();
    const QString amount = pay.value();
    if (!TradeOrderRules::fundsCheck(amount, funds->usableBalance)) {
        pushDeposit.onNext(s.demoFlag());
        return rx::empty<BVTradeConfigModel>();
    }
    const auto order = [self] { return sentStrategyOrder(self->s, self->orderParams(), self->busy); };
    if (!s.marginReminderOn()) return order();
    const std::optional<FundsPanelModel> now = s.fundsPanel();
    const double payNumber = parsedDouble(amount).value_or(0);
    // Without the funds or with nothing to divide by there is no level to judge: no order.
    if (!now || !levels || payNumber + now->margin == 0) return rx::empty<BVTradeConfigModel>();
    const auto check = TradeOrderRules::marginLevelCheck(true, amount, now->equity, now->margin, *levels);
    if (!check.warn) return order();
    bool ok = false;
    const int side = strategy->trend.toInt(&ok);
    const MarginWarning sheet{ok ? std::optional(side) : std::nullopt, check.nowLevel, check.tipLevel, {}, {}};
    // The sheet's first answer places the order (priced as the form stands then) or ends the attempt.
    const auto ask = [self](const MarginWarning& asked) { self->pushMargin.onNext(asked); };
    return BVMarginSheetStep::sureAnswer(sheet, ask).flatMap([order](const rx::Unit&) { return order(); });
}

namespace {

// The strategy first, then the five instrument requests together; a failure of any ends the load.
// The strategy is shown as soon as it has come.
rx::Observable<StrategyInstrumentData> strategyLoad(const StrategyServices& s, const QString& id, const ErrorTracker* errors,
                                                    const ActivityIndicator* tracker,
                                                    const std::function<void(const BVAIStrategyModel&)>& showStrategy) {
    const auto reported = [errors, tracker](const auto& single) { return tracker->track(trackError(single.asObservable(), *errors)); };
    // A quiet failure is a value (none), so that it ends the load only after the reported requests
    // have answered and shown theirs.
    const auto quiet = [tracker]<class Record>(const rx::Single<Record>& single) {
        return tracker->track(single.asObservable().map([](const Record& record) { return std::optional(record); }))
            .catchAndReturn(std::optional<Record>());
    };
    return reported(requestRecord<BVAIStrategyModel>(*s.requests, BVEndpoint::aiStrategyNowDetail(id)))
        .doOnNext(showStrategy)
        .flatMap([s, reported, quiet](const BVAIStrategyModel& strategy) {
            const QString f = strategy.futuresId;
            BVRequestService& r = *s.requests;
            return rx::zip(reported(requestRecord<BVTradeDetailsDefaultModel>(r, BVEndpoint::protocolBasicInfo(f))),
                           quiet(requestRecord<BVTradeInfoModel>(r, BVEndpoint::tradeNeedInfo(f))),
                           reported(requestRecord<BVTradeDetailsPanelDataModel>(r, BVEndpoint::protocolPrice(f))),
                           quiet(requestRecord<BVTradeDetailInfoModel>(r, BVEndpoint::protocolDetailInfo(f))),
                           quiet(requestRecord<BVTradeMarginLevelModel>(r, BVEndpoint::tradeMarginAlertLevel())),
                           [](const BVTradeDetailsDefaultModel& b, const std::optional<BVTradeInfoModel>& i, const BVTradeDetailsPanelDataModel& pr,
                              const std::optional<BVTradeDetailInfoModel>& de, const std::optional<BVTradeMarginLevelModel>& l) {
                               if (!i || !de || !l) return std::optional<StrategyInstrumentData>();
                               return std::optional(StrategyInstrumentData{b, *i, pr, *de, *l});
                           })
                .take(1)
                .compactMap([](const std::optional<StrategyInstrumentData>& data) { return data; });
        })
        .catchError([](const rx::Error&) { return rx::empty<StrategyInstrumentData>(); });
}

} // namespace

BVAIStrategyNowDetailViewModel::FAQDetailOutput BVAIStrategyNowDetailViewModel::transform(const FAQDetailInput& input) {
    const std::shared_ptr<Private> p = sharedD<Private>();
    rx::DisposeBag& bag = disposeBag();
    const Services& s = p->s;
    const QString id = input.id;
    const ErrorTracker* errors = &error;
    const ActivityIndicator* tracker = &loading;
    p->busy = hudLoading.track(rx::never<rx::Unit>());

    const auto showStrategy = [p](const BVAIStrategyModel& strategy) {
        p->strategy = strategy;
        p->model.accept(strategy);
        p->reprice();
    };
    bag.insert(rx::merge(input.getData, reloadTrigger.asObservable())
                   .flatMapLatest([s, id, errors, tracker, showStrategy](const rx::Unit&) { return strategyLoad(s, id, errors, tracker, showStrategy); })
                   .subscribe([p](const StrategyInstrumentData& data) { p->apply(data); }));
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
    // One order per confirmation: taps while an attempt runs are dropped.
    bag.insert(input.confirmTrigger.flatMapFirst([p](const rx::Unit&) { return p->attempt(p); }).bind(p->success));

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
