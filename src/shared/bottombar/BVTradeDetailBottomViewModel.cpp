#include "shared/bottombar/BVTradeDetailBottomViewModel.h"

#include "base/alert/BVToastService.h"
#include "base/keys/BVBaseUserDefaultsKeys.h"
#include "foundation/models/trade/BVPSPositionModel.h"
#include "foundation/models/trade/BVProductModel.h"
#include "foundation/keys/BVUserDefaultsKey.h"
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
#include "sys/Notification.h"
#include "sys/NotificationCenter.h"
#include "sys/UserDefaults.h"
#include "foundation/models/trade/BVTradeDetailInfoModel.h"
#include "foundation/models/trade/BVTradeDetailsDefaultModel.h"
#include "shared/instrument/BVTradeDetailsPanelDataModel.h"
#include "shared/market/BVTradeGate.h"
#include "shared/order/BVTradeOrderPath.h"
#include "base/model/ActivityIndicator.h"
#include "shared/keys/BVSharedNotificationNames.h"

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
    s.alertListChanges = sys::NotificationCenter::defaultCenter().observe(BVNotificationName::updatePriceAlertList);
    return s;
}

struct BVTradeDetailBottomViewModel::Private {
    Services s;
    std::optional<BVTradeDetailsDefaultModel> instrument;
    QString instrumentId;
    QString lots;
    std::optional<BVTradeInfoModel> tradeInfo;
    std::optional<BVTradeDetailsPanelDataModel> panel;
    std::optional<BVTradeMarginLevelModel> levels;
    int positionCount = 0, pendingCount = 0;
    quint64 formGate = 0;        // the latest buy or sell tap; older gate answers are dropped
    bool placing = false;        // a one-click order runs (gate, data, warning, request, reload)
    // The rest of a tap that passed the gate before the prices, the margins, the margin levels
    // or the funds had come: run once each of them is present.
    std::function<void()> awaitingData;
    const ActivityIndicator* hudTracker = nullptr;
    rx::PublishSubject<rx::Unit> holdSource;  // never emits: held only to count as running
    rx::Disposable hudHold;                   // the overlay while a one-click order is out

    rx::BehaviorRelay<bool> isSelected{false};
    rx::BehaviorRelay<qint64> fixationNums{0};
    rx::BehaviorRelay<std::optional<std::pair<int, int>>> ordersCount{std::nullopt};
    rx::BehaviorRelay<QString> lotSizeUnit{QString()}, currentMulti{QString()};
    rx::BehaviorRelay<std::optional<std::pair<QString, QString>>> minMax{std::nullopt}, pay{std::nullopt};
    rx::BehaviorRelay<QStringList> multis{{}};
    rx::BehaviorRelay<std::optional<std::pair<double, double>>> cash{std::nullopt};
    rx::PublishSubject<EarlyTarget> pushEarly;
    rx::PublishSubject<PositionListTarget> pushPositionList;
    rx::PublishSubject<OrderFormTarget> pushBuy, pushSell;
    rx::PublishSubject<std::pair<QString, QString>> openDemoExpired;
    rx::PublishSubject<QString> openVerifytipVC, openBinderTipVC, pushDeposit;
    rx::PublishSubject<BVTradeMarginWarning> pushMargin;
    rx::PublishSubject<BVTradeConfigModel> placed, success;

    explicit Private(Services services) : s(std::move(services)) {}

    QString demoFlag() const { return ::demoFlag(s.market); }

    void applyInstrument(const BVTradeDetailsDefaultModel& record) {
        if (!instrument || instrument->id != record.id) fixationNums.accept(alertCountFromText(record.fixationNums));
        instrument = record;
        instrumentId = record.id;
        isSelected.accept(record.selected == QLatin1String("1"));
        recount();
    }

    void recount() {
        const std::pair<int, int> counts =
            instrumentOrderCounts(s.market.positions->positionList().value(), s.market.positions->entrustOrderList().value(), instrumentId);
        positionCount = counts.first;
        pendingCount = counts.second;
        if (ordersCount.value() != counts) ordersCount.accept(counts);
    }

    void applyTradeInfo(const BVTradeInfoModel& info) {
        tradeInfo = info;
        minMax.accept(std::pair(localizedDecimalText(info.minNums), localizedDecimalText(info.limitNums)));
        const QStringList choices = info.multi.split(QLatin1Char(','));
        multis.accept(choices);
        // A remembered leverage no longer offered gives way to the default.
        const QString stored = s.setting(QStringLiteral("Config") + info.quoteCode);
        currentMulti.accept(!stored.isEmpty() && choices.contains(stored) ? stored : info.defaultMulti);
        reprice();
    }

    bool hasOrderData() const { return panel && pay.value() && levels && s.market.funds->fundsPanel().value(); }
    void resumeWaitingTap() {
        if (!awaitingData || !hasOrderData()) return;
        const std::function<void()> next = std::move(awaitingData);
        awaitingData = nullptr;
        next();
    }

    void reprice() {
        if (!tradeInfo) return;
        const double lotsValue = parsedDouble(lots).value_or(0);
        const double unit = parsedDouble(tradeInfo->unitNum).value_or(1);
        const double rate = parsedDouble(tradeInfo->rate).value_or(1);
        const double factor = lotsValue * unit * rate;
        const std::pair<double, double> values = panel ? std::pair(panel->buyPrice * factor, panel->salePrice * factor)
                                                       : std::pair(0.0, 0.0);
        cash.accept(values);
        const double leverage = parsedDouble(currentMulti.value()).value_or(1);
        pay.accept(std::pair(formattedText(values.first / leverage, 2, true), formattedText(values.second / leverage, 2, true)));
        resumeWaitingTap();
    }

    // The trading gate: paused trading, the demo account's state, then the real account's identity
    // and contacts. `pass` runs once when the tap may go on.
    void gate(const std::shared_ptr<Private>& self, std::function<void()> pass, std::function<void()> stopped);
    void openForm(const std::shared_ptr<Private>& self, int side);
    void oneClick(const std::shared_ptr<Private>& self, int side);
    void checkOneClick(const std::shared_ptr<Private>& self, int side);
    void placeOneClick(const std::shared_ptr<Private>& self, int side, const QString& margin);
};

BVTradeDetailBottomViewModel::BVTradeDetailBottomViewModel() : BVTradeDetailBottomViewModel(Services::live()) {}
BVTradeDetailBottomViewModel::BVTradeDetailBottomViewModel(Services services)
    : d(std::make_shared<Private>(std::move(services))) {}
BVTradeDetailBottomViewModel::~BVTradeDetailBottomViewModel() {
    setDisposeBag(rx::DisposeBag());
    qDebug().noquote() << "deinit BVTradeDetailBottomViewModel";
}

bool BVTradeDetailBottomViewModel::isPlacingOneClickOrder() const { return d->placing; }

void BVTradeDetailBottomViewModel::Private::gate(const std::shared_ptr<Private>& self, std::function<void()> pass,
                                                 std::function<void()> stopped) {
    const std::optional<BVUserModel> user = s.market.session->userModel().value();
    if (!user || !instrument) return stopped();
    if (instrument->tradeStatus == QLatin1String("0")) {
        s.market.toast->show(BVToastService::Failure, sys::localized(QStringLiteral("暂停交易-仅提供报价参考，不支持交易")));
        return stopped();
    }
    if (demoFlag() == QLatin1String("1")) {
        if (user->demoOpen) return pass();
        openDemoExpired.onNext(std::pair(user->isRealName, user->demoExpireTime));
        return stopped();
    }
    const std::weak_ptr<Private> weak = self;
    auto passed = std::make_shared<bool>(false);
    // A real account: the demo rule is done, so the gate is asked as for the real account.
    checkTradeAccess(QStringLiteral("0"), *user, *s.market.requests, *s.market.session, *hudTracker)
        .take(1)
        .subscribe(
            [weak, pass, passed](const BVTradeGateOutcome& outcome) {
                auto p = weak.lock();
                if (!p) return;
                using Kind = BVTradeGateOutcome::Kind;
                if (outcome.kind == Kind::allowed) {
                    *passed = true;
                    return pass();
                }
                if (outcome.kind == Kind::bindContact) p->openBinderTipVC.onNext(outcome.value);
                else p->openVerifytipVC.onNext(outcome.value);
            },
            [stopped](const rx::Error&) { stopped(); },
            [stopped, passed] {
                if (!*passed) stopped();
            });
}

void BVTradeDetailBottomViewModel::Private::openForm(const std::shared_ptr<Private>& self, int side) {
    if (!s.market.session->userModel().value() || !instrument) return;
    const quint64 tap = ++formGate;
    const std::weak_ptr<Private> weak = self;
    gate(
        self,
        [weak, tap, side] {
            auto p = weak.lock();
            if (!p || p->formGate != tap || !p->instrument) return;
            const OrderFormTarget target{p->instrument->id, p->instrument->quoteCode, side, p->lots};
            (side == 1 ? p->pushBuy : p->pushSell).onNext(target);
        },
        [] {});
}

void BVTradeDetailBottomViewModel::Private::oneClick(const std::shared_ptr<Private>& self, int side) {
    // One order per tap: nothing new starts while one runs.
    if (placing || !s.market.session->userModel().value() || !instrument) return;
    placing = true;
    const std::weak_ptr<Private> weak = self;
    const auto stop = [weak] {
        if (auto p = weak.lock()) p->placing = false;
    };
    gate(
        self,
        [weak, side] {
            auto p = weak.lock();
            if (!p) return;
            // A tap made before the data it checks has come waits for it.
            if (!p->hasOrderData()) {
                p->awaitingData = [weak, side] {
                    if (auto q = weak.lock()) q->checkOneClick(q, side);
                };
                return;
            }
            p->checkOneClick(p, side);
        },
        stop);
}

// The funds check, then the margin-level check, on the latest values.
void BVTradeDetailBottomViewModel::Private::checkOneClick(const std::shared_ptr<Private>& self, int side) {
    const std::weak_ptr<Private> weak = self;
    const auto stop = [weak] {
        if (auto p = weak.lock()) p->placing = false;
    };
    const FundsPanelModel funds = *s.market.funds->fundsPanel().value();
    const QString margin = side == 1 ? pay.value()->first : pay.value()->second;
    if (!TradeOrderRules::fundsCheck(margin, funds.usableBalance)) {
        pushDeposit.onNext(demoFlag());
        return stop();
    }
    const auto check = TradeOrderRules::marginLevelCheck(s.marginReminderOn(), margin, funds.equity, funds.margin, *levels);
    if (!check.warn) return placeOneClick(self, side, margin);
    pushMargin.onNext({std::optional(1), check.nowLevel, check.tipLevel,
                       [weak, side, margin] {
                           if (auto q = weak.lock()) q->placeOneClick(q, side, margin);
                       },
                       stop});
}

void BVTradeDetailBottomViewModel::Private::placeOneClick(const std::shared_ptr<Private>& self, int side, const QString& margin) {
    const double price = side == 1 ? panel->buyPrice : panel->salePrice;
    const QString demoMode = demoFlag();
    const BVAPI order = BVEndpoint::tradeOrder(instrumentId, orderPriceText(price), canonicalDecimalString(lots), currentMulti.value(),
                                          canonicalDecimalString(margin), QString(), side == 1 ? QStringLiteral("1") : QStringLiteral("2"),
                                          QString(), QString(), QString(), QStringLiteral("1"), demoMode);
    const std::weak_ptr<Private> weak = self;
    hudHold = hudTracker->track(holdSource.asObservable()).subscribe([](const rx::Unit&) {});
    // The path outlives the page: the store learns of the order also after the page has gone.
    s.orderPath().place(order, demoMode,
                        {[weak](const BVTradeConfigModel& placedOrder) {
                             if (auto p = weak.lock()) p->placed.onNext(placedOrder);
                         },
                         [weak](BVTradeOrderPath::Outcome outcome, const std::optional<BVTradeConfigModel>& placedOrder, bool reloaded) {
                             auto p = weak.lock();
                             if (!p) return;
                             p->hudHold.dispose();
                             p->placing = false;
                             // Success only once the lists show the order.
                             if (outcome == BVTradeOrderPath::Outcome::placed && placedOrder && reloaded) p->success.onNext(*placedOrder);
                         }});
}

BVTradeDetailBottomViewModel::BottomOutput BVTradeDetailBottomViewModel::transform(const BottomInput& input) {
    const std::shared_ptr<Private> p = d;
    p->hudTracker = &hudLoading;
    rx::DisposeBag& bag = disposeBag();
    const BVPositionsStore& positions = *p->s.market.positions;

    bag.insert(input.defaultModel.subscribe([p](const BVTradeDetailsDefaultModel& m) { p->applyInstrument(m); }));
    bag.insert(p->s.alertListChanges.subscribe([p](const sys::Notification& n) {
        const QVariant state = n.userInfo.value(QStringLiteral("state"));
        const bool added = state.typeId() == QMetaType::Bool && state.toBool();
        p->fixationNums.accept(added ? p->fixationNums.value() + 1 : std::max<qint64>(p->fixationNums.value() - 1, 0));
    }));

    // Watchlist: the change, the reloaded watchlist into the store, the star, then the toast;
    // nothing after a failure. The change writes the server's list, so a tap while one runs is
    // dropped: a replaced change could still be carried out.
    const ActivityIndicator* tracker = &hudLoading;
    bag.insert(input.optionalTrigger
                   .flatMapFirst([p, tracker](bool selected) {
                       const BVAPI change = selected ? BVEndpoint::deleteUserProduct(p->instrumentId) : BVEndpoint::addUserProduct(p->instrumentId);
                       return tracker->track(updateWatchlistThenReload(p->s.market, change, p->demoFlag()))
                           .map([selected](const QList<BVProductModel>& list) { return std::pair(selected, list); });
                   })
                   .subscribe([p](const std::pair<bool, QList<BVProductModel>>& answer) {
                       p->s.market.instruments->userProductList().accept(answer.second);
                       p->isSelected.accept(!answer.first);
                       const QString text = sys::localized(answer.first ? QStringLiteral("已从自选移除") : QStringLiteral("已添加到自选"));
                       const auto toast = p->s.market.toast;
                       dispatchMainAfterShortDelay(p->s.market, [toast, text] {
                           if (toast) toast->show(BVToastService::Success, text);
                       });
                   }));

    bag.insert(positions.positionList().asObservable().subscribe([p](const auto&) { p->recount(); }));
    bag.insert(positions.entrustOrderList().asObservable().subscribe([p](const auto&) { p->recount(); }));

    bag.insert(input.earlyTrigger.subscribe([p](const rx::Unit&) {
        if (p->instrument)
            p->pushEarly.onNext({p->instrument->id, p->instrument->quoteCode, p->instrument->name, p->instrument->priceDigits});
    }));
    bag.insert(input.positionTrigger.subscribe([p](const rx::Unit&) {
        if (p->instrument)
            p->pushPositionList.onNext({p->instrument->quoteCode, p->instrument->name, p->positionCount, p->pendingCount});
    }));
    bag.insert(input.buyTrigger.subscribe([p](const rx::Unit&) { p->openForm(p, 1); }));
    bag.insert(input.sellTrigger.subscribe([p](const rx::Unit&) { p->openForm(p, 2); }));
    bag.insert(input.buyOneClickTrigger.subscribe([p](const rx::Unit&) { p->oneClick(p, 1); }));
    bag.insert(input.sellOneClickTrigger.subscribe([p](const rx::Unit&) { p->oneClick(p, 2); }));

    bag.insert(input.infoModel.subscribe([p](const BVTradeDetailInfoModel& m) { p->lotSizeUnit.accept(m.tradeUnit); }));
    bag.insert(input.tradeInfoModel.subscribe([p](const BVTradeInfoModel& m) { p->applyTradeInfo(m); }));
    bag.insert(input.marginLevelModel.subscribe([p](const BVTradeMarginLevelModel& m) {
        p->levels = m;
        p->resumeWaitingTap();
    }));
    bag.insert(input.panelDataModel.subscribe([p](const BVTradeDetailsPanelDataModel& m) {
        p->panel = m;
        p->reprice();
        p->resumeWaitingTap();
    }));
    // The panel is repriced off the main thread; a waiting tap goes on on the main thread.
    bag.insert(p->s.market.funds->fundsPanel().asObservable().observeOn(p->s.market.mainScheduler).subscribe([p](const std::optional<FundsPanelModel>&) {
        p->resumeWaitingTap();
    }));
    bag.insert(input.lotSize.subscribe([p](const QString& lots) {
        p->lots = lots;
        p->reprice();
    }));
    bag.insert(input.selectMulti.subscribe([p](const QString& pick) {
        if (!p->tradeInfo) return;  // picks before the order-entry data are dropped
        saveSelectedMulti(pick, p->tradeInfo->quoteCode, p->currentMulti);
        p->reprice();
    }));

    const auto present = [](const auto& optional) { return optional; };
    return {
        p->isSelected.asDriver(),
        p->fixationNums.asDriver(),
        p->ordersCount.asDriver().compactMap(present),
        p->pushEarly.asObservable(),
        p->pushPositionList.asObservable(),
        p->pushBuy.asObservable(),
        p->pushSell.asObservable(),
        p->openDemoExpired.asObservable(),
        p->openVerifytipVC.asObservable(),
        p->openBinderTipVC.asObservable(),
        p->lotSizeUnit.asDriver(),
        p->minMax.asDriver().compactMap(present),
        p->currentMulti.asDriver(),
        p->multis.asDriver(),
        p->cash.asDriver().compactMap(present),
        p->pay.asDriver().compactMap(present),
        p->pushDeposit.asObservable(),
        p->pushMargin.asObservable(),
        p->placed.asObservable(),
        p->success.asObservable(),
    };
}
