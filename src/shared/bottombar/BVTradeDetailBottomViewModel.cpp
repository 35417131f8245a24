#include "shared/bottombar/BVTradeDetailBottomViewModel.h"

#include "base/model/BVBaseViewModelPrivate.h"
#include "base/alert/BVToastService.h"
#include "base/orderform/BVMarginSheetStep.h"
#include "base/keys/BVBaseUserDefaultsKeys.h"
#include "foundation/models/trade/BVPSPositionModel.h"
#include "foundation/models/trade/BVProductModel.h"
#include "foundation/keys/BVUserDefaults.h"
#include "foundation/models/account/BVUserModel.h"
#include "foundation/models/account/FundsPanelModel.h"
#include "foundation/formatting/NumberText.h"
#include "foundation/formatting/Rounding.h"
#include "foundation/formatting/TextHelpers.h"
#include "foundation/rules/TradeOrderRules.h"
#include "foundation/stores/BVFundsStore.h"
#include "foundation/stores/BVInstrumentStore.h"
#include "foundation/stores/BVPositionsStore.h"
#include "foundation/stores/BVSessionStore.h"
#include "network/BVAPI.h"
#include "rx/Rx.h"
#include "shared/endpoints/BVSharedEndpoints.h"
#include "sys/Localization.h"
#include "sys/EventPosting.h"
#include "sys/NotificationCenter.h"
#include "sys/UserDefaults.h"
#include "foundation/models/trade/BVTradeDetailInfoModel.h"
#include "foundation/models/trade/BVTradeDetailsDefaultModel.h"
#include "shared/instrument/BVTradeDetailsPanelDataModel.h"
#include "shared/market/BVTradeGate.h"
#include "shared/order/BVTradeOrderPath.h"
#include "base/model/ActivityIndicator.h"
#include "shared/keys/BVSharedNotificationNames.h"
#include "rx/MapTo.h"

#include <charconv>

QString orderPriceText(double price) {
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, price, std::chars_format::fixed);
    if (result.ec != std::errc()) return QString::number(price, 'f', 10);
    QString text = QString::fromLatin1(buffer, int(result.ptr - buffer));
    if (!text.contains(QLatin1Char('.'))) text += QStringLiteral(".0");
    return text;
}

qint64 alertCountFromText(const QString& text) { return strictInteger(text).value_or(0); }

std::pair<int, int> instrumentOrderCounts(const QList<BVPSPositionModel>& positions, const QList<BVPSPositionItemModel>& pending,
                                          const QString& futureId) {
    int open = 0, waiting = 0;
    for (const BVPSPositionModel& group : positions)
        if (group.futureId == futureId) open += int(group.list.size());
    for (const BVPSPositionItemModel& order : pending)
        if (order.futureId == futureId) ++waiting;
    return {open, waiting};
}

BVTradeDetailBottomViewModel::Services BVTradeDetailBottomViewModel::Services::live() {
    Services s;
    s.market = BVMarketListServices::live();
    s.setting = [](const QString& key) { return sys::UserDefaults::standard().string(key); };
    s.marginReminderOn = [] {
        return sys::UserDefaults::standard().boolValue(BVUserDefaults::rawValue(BVUserDefaultsKey::marginRatioReminder));
    };
    s.orderPath = []() -> BVTradeOrderPath& { return BVTradeOrderPath::shared(); };
    s.notifications = &sys::NotificationCenter::defaultCenter();
    return s;
}

namespace {

using BottomRecord = BVTradeDetailsDefaultModel;
using BottomPanel = BVTradeDetailsPanelDataModel;

// A change of the price-alert count: a new instrument's record sets it, an added or removed
// alert moves it by one (never below 0).
struct AlertCountChange {
    std::optional<qint64> reset;
    bool added = false;
};

qint64 nextAlertCount(qint64 count, const AlertCountChange& change) {
    if (change.reset) return *change.reset;
    return change.added ? count + 1 : std::max<qint64>(count - 1, 0);
}

AlertCountChange alertListChange(const BVAlertListChange& change) { return {std::nullopt, change.added}; }

// The order-entry data and the leverage one-click orders use with it.
struct BottomLeverage {
    BVTradeInfoModel info;
    QString multi;
};

// The margins of the lot size at the latest prices and leverage: (0, 0) before the first prices.
struct BottomPricing {
    std::optional<BottomPanel> panel;
    QString lots;
    QString multi;
    std::pair<double, double> cash;
    std::pair<QString, QString> pay;
};

BottomPricing bottomPricing(const QString& lots, const std::optional<BottomPanel>& panel, const BottomLeverage& leverage) {
    const double factor = parsedDouble(lots).value_or(0) * parsedDouble(leverage.info.unitNum).value_or(1) * parsedDouble(leverage.info.rate).value_or(1);
    const std::pair<double, double> cash = panel ? std::pair(panel->buyPrice * factor, panel->salePrice * factor) : std::pair(0.0, 0.0);
    const double multi = parsedDouble(leverage.multi).value_or(1);
    return {panel, lots, leverage.multi, cash, {formattedText(cash.first / multi, 2, true), formattedText(cash.second / multi, 2, true)}};
}

// What a one-click order checks and sends.
struct OneClickData {
    BottomPricing pricing;
    BVTradeMarginLevelModel levels;
    FundsPanelModel funds;
};

using BottomVM = BVTradeDetailBottomViewModel;

BottomVM::EarlyTarget earlyTarget(const rx::Unit&, const BottomRecord& r) { return {r.id, r.quoteCode, r.name, r.priceDigits}; }

BottomVM::PositionListTarget positionListTarget(const rx::Unit&, const std::tuple<BottomRecord, std::pair<int, int>>& now) {
    const auto& [r, counts] = now;
    return {r.quoteCode, r.name, counts.first, counts.second};
}

} // namespace

struct BVTradeDetailBottomViewModel::Private : BVBaseViewModel::Private {
    Services s;
    ActivityIndicator placing;  // a one-click order runs (gate, data, warning, request, reload)
    rx::PublishSubject<std::pair<QString, QString>> openDemoExpired;
    rx::PublishSubject<QString> openVerifytipVC, openBinderTipVC, pushDeposit;
    rx::PublishSubject<BVTradeMarginWarning> pushMargin;
    rx::PublishSubject<BVTradeConfigModel> success;

    explicit Private(Services services) : s(std::move(services)) {}

    QString demoFlag() const { return ::demoFlag(s.market); }

    // The price-alert count: from each new instrument's record, then one up or down per alert
    // added or removed.
    rx::Observable<qint64> alertCounts(const rx::Observable<BottomRecord>& instrument) const;
    // (open positions, pending orders) of the instrument, once per change.
    rx::Observable<std::pair<int, int>> orderCounts(const rx::Observable<QString>& instrumentId) const;
    // Each star tap's change: whether the instrument was in the watchlist, and the reloaded list,
    // stored.
    rx::Observable<std::pair<bool, QList<BVProductModel>>> starChanges(const rx::Observable<bool>& taps, const rx::Observable<QString>& instrumentId,
                                                                       const ActivityIndicator& hud) const;
    void toastStarChange(bool removed) const;
    // The leverage of each order-entry data (a remembered one no longer offered gives way to the
    // default) and each pick, stored; picks before the data are dropped.
    rx::Observable<BottomLeverage> leverages(const rx::Observable<BVTradeInfoModel>& tradeInfo, const rx::Observable<QString>& picks) const;
    // What a one-click tap checks, once all of it is there: a tap made before it waits for the
    // last. The funds change off the main thread; they are read as they are when a change of any
    // part (theirs on the main thread) comes.
    rx::Observable<OneClickData> oneClickData(const rx::Observable<BottomPricing>& pricing, const rx::Observable<BVTradeMarginLevelModel>& levels) const;

    // The trading gate: paused trading, the demo account's state, then the real account's identity
    // and contacts. One element when the tap may go on; a stop says why on its output.
    rx::Observable<rx::Unit> gate(const BVUserModel& user, const BottomRecord& instrument, const ActivityIndicator& hud) const;
    // The order form of a buy (1) or sell (2) tap once it passed the gate, with the instrument
    // and lot size then.
    rx::Observable<OrderFormTarget> openedForm(int side, const BottomRecord& instrument, const rx::Observable<OrderFormTarget>& forms,
                                               const ActivityIndicator& hud) const;
    // A one-click order: the gate, the data it checks once all there, the funds and margin-level
    // checks, then the order through the app's order path.
    rx::Observable<BVTradeConfigModel> oneClickOrder(int side, const BottomRecord& instrument, const rx::Observable<OneClickData>& data,
                                               const rx::Observable<std::pair<BottomPricing, QString>>& orderValues,
                                               const ActivityIndicator& hud) const;
    // The margin to send once the funds cover it and a low margin level was confirmed; nothing
    // after a stop.
    rx::Observable<QString> checkedMargin(int side, const OneClickData& data) const;
    rx::Observable<BVTradeConfigModel> placedOrder(int side, const QString& margin, const BottomPricing& pricing, const QString& instrumentId,
                                             const ActivityIndicator& hud) const;
};

BVTradeDetailBottomViewModel::Private* BVTradeDetailBottomViewModel::d_func() const { return static_cast<Private*>(viewModelPrivate()); }

BVTradeDetailBottomViewModel::BVTradeDetailBottomViewModel() : BVTradeDetailBottomViewModel(Services::live()) {}
BVTradeDetailBottomViewModel::BVTradeDetailBottomViewModel(Services services)
    : BVBaseViewModel(std::make_shared<Private>(std::move(services))) {}
BVTradeDetailBottomViewModel::~BVTradeDetailBottomViewModel() {
    setDisposeBag(rx::DisposeBag());
    qDebug().noquote() << "deinit BVTradeDetailBottomViewModel";
}

bool BVTradeDetailBottomViewModel::isPlacingOneClickOrder() const { return d_func()->placing.count() > 0; }

rx::Observable<qint64> BVTradeDetailBottomViewModel::Private::alertCounts(const rx::Observable<BottomRecord>& instrument) const {
    const auto newInstrument = instrument.distinctUntilChanged([](const BottomRecord& r) { return r.id; });
    return rx::merge(newInstrument.map([](const BottomRecord& r) { return AlertCountChange{alertCountFromText(r.fixationNums)}; }),
                     sys::observe(*s.notifications, BVNotificationName::updatePriceAlertList).map(&alertListChange))
        .scan(qint64(0), &nextAlertCount)
        .startWith(0);
}

rx::Observable<std::pair<int, int>> BVTradeDetailBottomViewModel::Private::orderCounts(const rx::Observable<QString>& instrumentId) const {
    const BVPositionsStore& positions = *s.market.positions;
    return rx::combineLatest(instrumentId, positions.positionList().asObservable(), positions.entrustOrderList().asObservable(),
                             [](const QString& id, const auto& open, const auto& pending) { return instrumentOrderCounts(open, pending, id); })
        .distinctUntilChanged();
}

rx::Observable<std::pair<bool, QList<BVProductModel>>> BVTradeDetailBottomViewModel::Private::starChanges(
    const rx::Observable<bool>& taps, const rx::Observable<QString>& instrumentId, const ActivityIndicator& hud) const {
    const BVMarketListServices market = s.market;
    return taps.withLatestFrom(instrumentId, [](bool selected, const QString& id) { return std::pair(selected, id); })
        .flatMapFirst([market, &hud](const std::pair<bool, QString>& tap) {
            const BVAPI change = tap.first ? BVEndpoint::deleteUserProduct(tap.second) : BVEndpoint::addUserProduct(tap.second);
            return hud.track(updateWatchlistThenReload(market, change, ::demoFlag(market))).map([selected = tap.first](const QList<BVProductModel>& list) {
                return std::pair(selected, list);
            });
        })
        .doOnNext([market](const std::pair<bool, QList<BVProductModel>>& answer) { market.instruments->userProductList().accept(answer.second); });
}

void BVTradeDetailBottomViewModel::Private::toastStarChange(bool removed) const {
    const QString text = sys::localized(removed ? QStringLiteral("已从自选移除") : QStringLiteral("已添加到自选"));
    const auto toast = s.market.toast;
    dispatchMainAfterShortDelay(s.market, [toast, text] {
        if (toast) toast->show(BVToastService::Success, text);
    });
}

rx::Observable<BottomLeverage> BVTradeDetailBottomViewModel::Private::leverages(const rx::Observable<BVTradeInfoModel>& tradeInfo,
                                                                                const rx::Observable<QString>& picks) const {
    const auto setting = s.setting;
    return rx::merge(tradeInfo.map([setting](const BVTradeInfoModel& info) {
                         const QString stored = setting(QStringLiteral("Config") + info.quoteCode);
                         const bool offered = !stored.isEmpty() && info.multi.split(QLatin1Char(',')).contains(stored);
                         return BottomLeverage{info, offered ? stored : info.defaultMulti};
                     }),
                     picks.withLatestFrom(tradeInfo, [](const QString& pick, const BVTradeInfoModel& info) {
                         saveSelectedMulti(pick, info.quoteCode);
                         return BottomLeverage{info, pick};
                     }));
}

rx::Observable<OneClickData> BVTradeDetailBottomViewModel::Private::oneClickData(const rx::Observable<BottomPricing>& pricing,
                                                                                 const rx::Observable<BVTradeMarginLevelModel>& levels) const {
    const BVFundsStore* funds = s.market.funds;
    const auto fundsChanges = funds->fundsPanel().asObservable().observeOn(s.market.mainScheduler).mapToUnit().startWith(rx::Unit());
    return rx::combineLatest(pricing, levels, fundsChanges,
                             [funds](const BottomPricing& now, const BVTradeMarginLevelModel& l, const rx::Unit&) {
                                 const std::optional<FundsPanelModel> panel = funds->fundsPanel().value();
                                 return now.panel && panel ? std::optional(OneClickData{now, l, *panel}) : std::nullopt;
                             })
        .compactMap([](const std::optional<OneClickData>& data) { return data; });
}

rx::Observable<rx::Unit> BVTradeDetailBottomViewModel::Private::gate(const BVUserModel& user, const BottomRecord& instrument,
                                                                     const ActivityIndicator& hud) const {
    if (instrument.tradeStatus == QLatin1String("0")) {
        s.market.toast->show(BVToastService::Failure, sys::localized(QStringLiteral("暂停交易-仅提供报价参考，不支持交易")));
        return rx::empty<rx::Unit>();
    }
    if (demoFlag() == QLatin1String("1")) {
        if (user.demoOpen) return rx::just(rx::Unit());
        openDemoExpired.onNext(std::pair(user.isRealName, user.demoExpireTime));
        return rx::empty<rx::Unit>();
    }
    const auto binder = openBinderTipVC;
    const auto verify = openVerifytipVC;
    // A real account: the demo rule is done, so the gate is asked as for the real account.
    return checkTradeAccess(QStringLiteral("0"), user, *s.market.requests, *s.market.session, hud)
        .take(1)
        .compactMap([binder, verify](const BVTradeGateOutcome& outcome) -> std::optional<rx::Unit> {
            using Kind = BVTradeGateOutcome::Kind;
            if (outcome.kind == Kind::allowed) return rx::Unit();
            (outcome.kind == Kind::bindContact ? binder : verify).onNext(outcome.value);
            return std::nullopt;
        })
        .catchError([](const rx::Error&) { return rx::empty<rx::Unit>(); });
}

rx::Observable<BVTradeDetailBottomViewModel::OrderFormTarget> BVTradeDetailBottomViewModel::Private::openedForm(
    int side, const BottomRecord& instrument, const rx::Observable<OrderFormTarget>& forms, const ActivityIndicator& hud) const {
    const std::optional<BVUserModel> user = s.market.session->userModel().value();
    if (!user) return rx::empty<OrderFormTarget>();
    return gate(*user, instrument, hud).flatMap([forms, side](const rx::Unit&) {
        return forms.take(1).map([side](OrderFormTarget target) {
            target.orderType = side;
            return target;
        });
    });
}

rx::Observable<BVTradeConfigModel> BVTradeDetailBottomViewModel::Private::oneClickOrder(
    int side, const BottomRecord& instrument, const rx::Observable<OneClickData>& data,
    const rx::Observable<std::pair<BottomPricing, QString>>& orderValues, const ActivityIndicator& hud) const {
    const std::optional<BVUserModel> user = s.market.session->userModel().value();
    if (!user) return rx::empty<BVTradeConfigModel>();
    return placing.track(gate(*user, instrument, hud)
                             .flatMap([data](const rx::Unit&) { return data.take(1); })
                             .flatMap([this, side](const OneClickData& now) { return checkedMargin(side, now); })
                             .flatMap([this, side, orderValues, &hud](const QString& margin) {
                                 return orderValues.take(1).flatMap([this, side, margin, &hud](const std::pair<BottomPricing, QString>& now) {
                                     return placedOrder(side, margin, now.first, now.second, hud);
                                 });
                             }));
}

// The funds check, then the margin-level check, on the values of the moment.
rx::Observable<QString> BVTradeDetailBottomViewModel::Private::checkedMargin(int side, const OneClickData& data) const {
    const QString margin = side == 1 ? data.pricing.pay.first : data.pricing.pay.second;
    if (!TradeOrderRules::fundsCheck(margin, data.funds.usableBalance)) {
        pushDeposit.onNext(demoFlag());
        return rx::empty<QString>();
    }
    const auto check = TradeOrderRules::marginLevelCheck(s.marginReminderOn(), margin, data.funds.equity, data.funds.margin, data.levels);
    if (!check.warn) return rx::just(margin);
    // The sheet goes to the page, which presents it; its first answer sends the margin or ends the tap.
    const BVTradeMarginWarning sheet{std::optional(1), check.nowLevel, check.tipLevel, {}, {}};
    const auto ask = [warnings = pushMargin](const BVTradeMarginWarning& asked) { warnings.onNext(asked); };
    return BVMarginSheetStep::sureAnswer(sheet, ask).map([margin](const rx::Unit&) { return margin; });
}

rx::Observable<BVTradeConfigModel> BVTradeDetailBottomViewModel::Private::placedOrder(int side, const QString& margin, const BottomPricing& pricing,
                                                                                const QString& instrumentId, const ActivityIndicator& hud) const {
    const double price = side == 1 ? pricing.panel->buyPrice : pricing.panel->salePrice;
    const QString demoMode = demoFlag();
    const BVAPI order = BVEndpoint::tradeOrder(instrumentId, orderPriceText(price), canonicalDecimalString(pricing.lots), pricing.multi,
                                               canonicalDecimalString(margin), QString(), side == 1 ? QStringLiteral("1") : QStringLiteral("2"),
                                               QString(), QString(), QString(), QStringLiteral("1"), demoMode);
    const auto orderPath = s.orderPath;
    const auto succeeded = success;
    // The path outlives the page: the store learns of the order also after the page has gone.
    // The order holds the overlay and the one-click buttons until the path has ended; success
    // is told after that, and only once the lists show the order.
    return hud.track(rx::Observable<BVTradeConfigModel>::create([orderPath, order, demoMode, succeeded](const rx::Observer<BVTradeConfigModel>& running) {
        orderPath().place(order, demoMode,
                          {[running](const BVTradeConfigModel& placed) { running.onNext(placed); },
                           [running, succeeded](BVTradeOrderPath::Outcome outcome, const std::optional<BVTradeConfigModel>& placed, bool reloaded) {
                               const bool watched = !running.isStopped();
                               running.onCompleted();
                               if (watched && outcome == BVTradeOrderPath::Outcome::placed && placed && reloaded) succeeded.onNext(*placed);
                           }});
        return rx::Disposable();
    }));
}

BVTradeDetailBottomViewModel::BottomOutput BVTradeDetailBottomViewModel::transform(const BottomInput& input) {
    const std::shared_ptr<Private> p = sharedD<Private>();
    const ActivityIndicator* hud = &hudLoading;
    const auto id = [](const BottomRecord& r) { return r.id; };
    const auto withInstrument = [](int side, const BottomRecord& r) { return std::pair(side, r); };

    // The instrument shown, its counts and its watchlist star.
    const auto instrument = input.defaultModel.shareReplay(1);
    const auto instrumentId = instrument.map(id).startWith(QString()).shareReplay(1);
    const auto fixationNums = p->alertCounts(instrument).shareReplay(1);
    const auto ordersCount = p->orderCounts(instrumentId).shareReplay(1);
    // The change writes the server's list, so a tap while one runs is dropped: a replaced change
    // could still be carried out. Then the store's watchlist, the star, and the toast.
    const auto starChanged = p->starChanges(input.optionalTrigger, instrumentId, *hud).share();
    const auto isSelected = rx::merge(instrument.map([](const BottomRecord& r) { return r.selected == QLatin1String("1"); }),
                                      starChanged.map([](const auto& answer) { return !answer.first; }))
                                .startWith(false)
                                .shareReplay(1);

    // The order-entry data, the leverage and the margins of the lot size at the latest prices.
    const auto tradeInfo = input.tradeInfoModel.shareReplay(1);
    const auto leverage = p->leverages(tradeInfo, input.selectMulti).shareReplay(1);
    const auto lots = input.lotSize.startWith(QString()).shareReplay(1);
    const auto panel = input.panelDataModel.map([](const BottomPanel& m) { return std::optional(m); }).startWith(std::nullopt);
    const auto pricing = rx::combineLatest(lots, panel, leverage, &bottomPricing).shareReplay(1);
    const auto levels = input.marginLevelModel.shareReplay(1);
    const auto lotSizeUnit = input.infoModel.map([](const BVTradeDetailInfoModel& m) { return m.tradeUnit; }).startWith(QString()).shareReplay(1);
    const auto minMax = tradeInfo.map([](const BVTradeInfoModel& i) { return std::pair(localizedDecimalText(i.minNums), localizedDecimalText(i.limitNums)); })
                            .shareReplay(1);
    const auto multis = tradeInfo.map([](const BVTradeInfoModel& i) { return i.multi.split(QLatin1Char(',')); }).startWith(QStringList()).shareReplay(1);
    const auto currentMulti = leverage.map([](const BottomLeverage& l) { return l.multi; }).startWith(QString()).shareReplay(1);

    // Buy and sell through the gate to the order form: an older tap's gate answer is dropped.
    const auto formValues = rx::combineLatest(instrument, lots, [](const BottomRecord& r, const QString& l) { return OrderFormTarget{r.id, r.quoteCode, 1, l}; });
    const auto forms = rx::merge(rx::mapTo(input.buyTrigger, 1), rx::mapTo(input.sellTrigger, 2))
                           .withLatestFrom(instrument, withInstrument)
                           .flatMapLatest([p, hud, formValues](const auto& tap) { return p->openedForm(tap.first, tap.second, formValues, *hud); })
                           .share();
    // One one-click order at a time: taps while one runs (gate, data, warning, request, reload)
    // are dropped.
    const auto oneClickData = p->oneClickData(pricing, levels);
    const auto orderValues = rx::combineLatest(pricing, instrumentId, [](const BottomPricing& now, const QString& i) { return std::pair(now, i); });
    const auto placed = rx::merge(rx::mapTo(input.buyOneClickTrigger, 1), rx::mapTo(input.sellOneClickTrigger, 2))
                            .withLatestFrom(instrument, withInstrument)
                            .flatMapFirst([p, hud, oneClickData, orderValues](const auto& tap) {
                                return p->oneClickOrder(tap.first, tap.second, oneClickData, orderValues, *hud);
                            })
                            .share();

    rx::DisposeBag& bag = disposeBag();
    rx::keepRunning(bag, instrument, instrumentId, fixationNums, ordersCount, isSelected, tradeInfo, leverage, lots, pricing, levels, lotSizeUnit,
                    minMax, multis, currentMulti, forms, placed);
    bag.insert(starChanged.subscribe([p](const auto& answer) { p->toastStarChange(answer.first); }));

    const auto side = [](int wanted) { return [wanted](const OrderFormTarget& target) { return target.orderType == wanted; }; };
    return {isSelected.asDriverOnErrorComplete(),
            fixationNums.asDriverOnErrorComplete(),
            ordersCount.asDriverOnErrorComplete(),
            input.earlyTrigger.withLatestFrom(instrument, &earlyTarget),
            input.positionTrigger.withLatestFrom(rx::combineLatest(instrument, ordersCount), &positionListTarget),
            forms.filter(side(1)),
            forms.filter(side(2)),
            p->openDemoExpired.asObservable(),
            p->openVerifytipVC.asObservable(),
            p->openBinderTipVC.asObservable(),
            lotSizeUnit.asDriverOnErrorComplete(),
            minMax.asDriverOnErrorComplete(),
            currentMulti.asDriverOnErrorComplete(),
            multis.asDriverOnErrorComplete(),
            pricing.map([](const BottomPricing& now) { return now.cash; }).asDriverOnErrorComplete(),
            pricing.map([](const BottomPricing& now) { return now.pay; }).asDriverOnErrorComplete(),
            p->pushDeposit.asObservable(),
            p->pushMargin.asObservable(),
            placed,
            p->success.asObservable()};
}
