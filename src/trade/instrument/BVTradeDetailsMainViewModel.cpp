#include "trade/instrument/BVTradeDetailsMainViewModel.h"

#include "chart/model/KLineModel.h"
#include "foundation/BVUserDefaultsKey.h"
#include "network/BVAPI.h"
#include "network/BVApiManager.h"
#include "socket/BVMarketSocketModel.h"
#include "socket/BVMarketSocketStateModel.h"
#include "socket/BVWebSocketManager.h"
#include "trade/instrument/BVProtocolDetailDataModel.h"

#include <QDebug>
#include <vector>

QString detailIndicatorPeriod() {
    const QString stored = BVUserDefaults::string(BVUserDefaultsKey::detailIndicatorPeriod);
    return stored.isEmpty() ? QStringLiteral("1m") : stored;
}

QString detailPriceSide() { return priceDisplayIsSellSide() ? QStringLiteral("sale") : QStringLiteral("buy"); }

BVTradeDetailsMainViewModel::Services BVTradeDetailsMainViewModel::Services::live() {
    BVWebSocketManager& stream = BVWebSocketManager::shared();
    return {
        [](const BVAPI& api) { return BVApiManager::shared().requestJSON(api); },
        [](const BVAPI& api) { return BVApiManager::shared().requestList(api); },
        stream.quoteSubject.asObservable(),
        stream.stateSubject.asObservable(),
        [&stream](const QSet<QString>& symbols) { stream.currentSymbols.onNext(symbols); },
    };
}

namespace {

enum class DetailLoadKind { first, switchTo, refresh };

struct DetailLoadStart {
    DetailLoadKind kind;
    QString id;
};

// The answers one load writes together.
struct DetailBaseAnswers {
    BVTradeDetailsDefaultModel basics;
    BVProductTradeTimeModel hours;
    BVTradeDetailsPanelDataModel prices;
    std::optional<QList<sys::JSON>> strategies;
    sys::JSON tradeInfo;
    std::optional<sys::JSON> marginLevels;
};

QList<KLineModel> candlesOf(const QList<sys::JSON>& lines) {
    QList<KLineModel> candles;
    candles.reserve(lines.size());
    for (const sys::JSON& line : lines)
        candles.append(line.isObject() ? KLineModel(line.value()) : KLineModel(line.stringValue()));
    return candles;
}

} // namespace

struct BVTradeDetailsMainViewModel::Private {
    Services services;
    rx::BehaviorRelay<QString> instrumentId{{}};
    rx::BehaviorRelay<QString> quoteCode{{}};
    rx::BehaviorRelay<bool> closed{false};
    rx::BehaviorRelay<std::optional<BVTradeDetailsDefaultModel>> basics{std::nullopt};
    rx::BehaviorRelay<std::optional<BVProductTradeTimeModel>> hours{std::nullopt};
    rx::BehaviorRelay<QList<sys::JSON>> strategies{{}};
    rx::BehaviorRelay<std::optional<BVTradeDetailsPanelDataModel>> prices{std::nullopt};
    rx::BehaviorRelay<std::optional<BVMarketSocketModel>> liveQuote{std::nullopt};
    rx::BehaviorRelay<QList<KLineModel>> buySellCandles{{}};
    rx::BehaviorRelay<std::optional<BVProtocolDetailDataModel>> sentiment{std::nullopt};
    rx::BehaviorRelay<QList<KLineModel>> summaryCandles{{}};
    rx::BehaviorRelay<std::optional<BVTradeDetailInfoModel>> contractDetails{std::nullopt};
    rx::BehaviorRelay<std::optional<sys::JSON>> tradeInfo{std::nullopt};
    rx::BehaviorRelay<std::optional<sys::JSON>> marginLevels{std::nullopt};
    rx::PublishSubject<QString> chartRefresh;

    explicit Private(Services s) : services(std::move(s)) {}

    void write(const DetailBaseAnswers& a) {
        basics.accept(a.basics);
        quoteCode.accept(a.basics.hqProno);
        closed.accept(a.basics.isClosed());
        if (services.showSymbols) services.showSymbols({a.basics.hqProno});
        hours.accept(a.hours);
        prices.accept(a.prices);
        if (a.strategies) strategies.accept(*a.strategies);
        tradeInfo.accept(a.tradeInfo);
        if (a.marginLevels) marginLevels.accept(*a.marginLevels);
    }
};

BVTradeDetailsMainViewModel::BVTradeDetailsMainViewModel() : BVTradeDetailsMainViewModel(Services::live()) {}

BVTradeDetailsMainViewModel::BVTradeDetailsMainViewModel(Services services)
    : d(std::make_shared<Private>(std::move(services))) {}

BVTradeDetailsMainViewModel::~BVTradeDetailsMainViewModel() {
    setDisposeBag(rx::DisposeBag());
    qDebug().noquote() << "BVTradeDetailsMainViewModel deinit";
}

namespace {

// A request that yields its decoded answer once, or nothing when it fails; its failure goes to
// `errors` when given, and it counts on `trackers` while it runs.
using DetailTrackers = std::vector<const ActivityIndicator*>;

template <class T>
rx::Observable<T> detailTracked(rx::Observable<T> source, const ErrorTracker* errors, const DetailTrackers& trackers) {
    if (errors) source = trackError(source, *errors);
    for (const ActivityIndicator* tracker : trackers) source = tracker->track(source);
    return source.catchError([](const rx::Error&) { return rx::empty<T>(); });
}

template <class T>
rx::Observable<T> detailRecord(const rx::Single<sys::JSON>& request, const ErrorTracker* errors, const DetailTrackers& trackers) {
    return detailTracked(request.asObservable().map([](const sys::JSON& json) { return T(json); }), errors, trackers);
}

} // namespace

BVTradeDetailsMainViewModel::TradeDetailsOutput BVTradeDetailsMainViewModel::transform(const TradeDetailsInput& input) {
    const std::shared_ptr<Private> p = d;
    rx::DisposeBag& bag = disposeBag();
    const ErrorTracker* errors = &error;
    const ActivityIndicator* inline_ = &loading;
    const ActivityIndicator* hud = &hudLoading;

    bag.insert(input.futureId.bind(p->instrumentId));

    // One load of the base records: every failure of a first load reaches the error view (the
    // order-entry facts and margin levels too); a switch also asks for the new instrument's
    // strategies. Nothing is written unless every answer came.
    const auto base = [p, errors, inline_, hud](const DetailLoadStart& start) {
        const Services& s = p->services;
        const bool first = start.kind == DetailLoadKind::first;
        const bool refresh = start.kind == DetailLoadKind::refresh;
        const DetailTrackers baseTrack = first ? DetailTrackers{inline_} : refresh ? DetailTrackers{} : DetailTrackers{hud};
        const DetailTrackers infoTrack = refresh ? DetailTrackers{} : DetailTrackers{inline_};
        const QString& id = start.id;
        const auto strategies = start.kind == DetailLoadKind::refresh
                                    ? rx::just(std::optional<QList<sys::JSON>>())
                                    : s.requestList(BVAPI::aiStrategy(id)).asObservable()
                                          .map([](const QList<sys::JSON>& list) { return std::optional(list); });
        const auto strategyAnswer = first ? detailTracked(strategies, errors, {inline_})
                                          : strategies.catchAndReturn(QList<sys::JSON>());
        const auto margins = first ? detailRecord<sys::JSON>(s.requestJSON(BVAPI::tradeMarginAlertLevel()), errors, {inline_})
                                         .map([](const sys::JSON& json) { return std::optional(json); })
                                   : rx::just(std::optional<sys::JSON>());
        return rx::concat(rx::zip(detailRecord<BVTradeDetailsDefaultModel>(s.requestJSON(BVAPI::protocolBasicInfo(id)), errors, baseTrack),
                       detailRecord<BVProductTradeTimeModel>(s.requestJSON(BVAPI::protocolTradeTime(id)), errors, baseTrack),
                       detailRecord<BVTradeDetailsPanelDataModel>(s.requestJSON(BVAPI::protocolPrice(id)), errors, baseTrack),
                       strategyAnswer,
                       detailRecord<sys::JSON>(s.requestJSON(BVAPI::tradeNeedInfo(id)), first ? errors : nullptr, infoTrack),
                       margins,
                       [](const BVTradeDetailsDefaultModel& basics, const BVProductTradeTimeModel& hours,
                          const BVTradeDetailsPanelDataModel& prices, const std::optional<QList<sys::JSON>>& strategies,
                          const sys::JSON& tradeInfo, const std::optional<sys::JSON>& marginLevels) {
                           return std::optional(DetailBaseAnswers{basics, hours, prices, strategies, tradeInfo, marginLevels});
                       }),
                          rx::just(std::optional<DetailBaseAnswers>()))
            .take(1);
    };

    // The four follow-ups, each written as it comes; one completion each.
    const auto followUps = [p](const QString& id) {
        const Services& s = p->services;
        const auto candles = [s](const BVAPI& api) {
            return s.requestList(api).asObservable().map(candlesOf).catchAndReturn(QList<KLineModel>());
        };
        return rx::merge(
            candles(BVAPI::kLineData(id, QStringLiteral("1m"), detailPriceSide(), QString(), 100))
                .doOnNext([p](const QList<KLineModel>& c) { p->buySellCandles.accept(c); }).mapToUnit(),
            detailRecord<BVProtocolDetailDataModel>(s.requestJSON(BVAPI::protocolPriceRange(id, detailPriceSide())), nullptr, {})
                .doOnNext([p](const BVProtocolDetailDataModel& m) { p->sentiment.accept(m); }).mapToUnit(),
            candles(BVAPI::kLineData(id, detailIndicatorPeriod(), detailPriceSide(), QString(), 300))
                .doOnNext([p](const QList<KLineModel>& c) { p->summaryCandles.accept(c); }).mapToUnit(),
            detailRecord<BVTradeDetailInfoModel>(s.requestJSON(BVAPI::protocolDetailInfo(id)), nullptr, {})
                .doOnNext([p](const BVTradeDetailInfoModel& m) { p->contractDetails.accept(m); }).mapToUnit());
    };

    const auto starts = rx::merge(
        rx::merge(input.fetchData, reloadTrigger.asObservable())
            .map([p](const rx::Unit&) { return DetailLoadStart{DetailLoadKind::first, p->instrumentId.value()}; }),
        input.refreshPage.map([p](const QString& id) {
            p->instrumentId.accept(id);
            return DetailLoadStart{DetailLoadKind::switchTo, id};
        }),
        baserefreshOutputs.headerRefreshRespond.asObservable().map([p](const rx::Unit&) {
            const QString id = p->instrumentId.value();
            p->chartRefresh.onNext(id);
            return DetailLoadStart{DetailLoadKind::refresh, id};
        }));

    const rx::Observer<rx::Unit> endRefresh = baseRefreshInputs.endHeaderRefresh;
    bag.insert(starts
                   .flatMapLatest([p, base, followUps, endRefresh](const DetailLoadStart& start) {
                       const bool refresh = start.kind == DetailLoadKind::refresh;
                       return base(start).flatMap([=](const std::optional<DetailBaseAnswers>& answers) {
                           if (!answers) {
                               if (refresh) endRefresh.onNext(rx::Unit{});  // a failed refresh still ends its indicator
                               return rx::empty<rx::Unit>();
                           }
                           p->write(*answers);
                           const auto done = followUps(start.id);
                           return refresh ? done.doOnNext([endRefresh](const rx::Unit&) { endRefresh.onNext(rx::Unit{}); }) : done;
                       });
                   })
                   .subscribe([](const rx::Unit&) {}));

    // The technical summary's candles again, for the latest instrument.
    bag.insert(input.indexIndicatorTigger
                   .flatMapLatest([p, hud](const rx::Unit&) {
                       const BVAPI api = BVAPI::kLineData(p->instrumentId.value(), detailIndicatorPeriod(), detailPriceSide(), QString(), 300);
                       return hud->track(p->services.requestList(api).asObservable().map(candlesOf)).catchAndReturn(QList<KLineModel>());
                   })
                   .bind(p->summaryCandles));

    // Live quote and trading state of the instrument on screen, picked by its quote code.
    bag.insert(p->services.quotes.compactMap([](const std::optional<BVMarketSocketModel>& q) { return q; })
                   .filter([p](const BVMarketSocketModel& q) { return q.prono == p->quoteCode.value(); })
                   .subscribe([p](const BVMarketSocketModel& q) { p->liveQuote.accept(q); }));
    bag.insert(p->services.states.compactMap([](const std::optional<BVMarketSocketStateModel>& s) { return s; })
                   .filter([p](const BVMarketSocketStateModel& s) { return s.prono == p->quoteCode.value(); })
                   .subscribe([p](const BVMarketSocketStateModel& s) {
                       p->closed.accept(s.state == QLatin1String("0") || s.tradeStatus == QLatin1String("0"));
                   }));

    const auto present = [](const auto& optional) { return optional; };
    const auto basicsDriver = p->basics.asDriver().compactMap(present);
    const auto hoursDriver = p->hours.asDriver().compactMap(present);
    const auto pricesDriver = p->prices.asDriver().compactMap(present);
    const auto quoteDriver = p->liveQuote.asDriver().compactMap(present);
    const auto contractDetailsDriver = p->contractDetails.asDriver().compactMap(present);
    const auto basics = basicsDriver.asObservable();
    const auto hours = hoursDriver.asObservable();
    const auto prices = pricesDriver.asObservable();
    const auto quote = quoteDriver.asObservable();
    const auto contractDetails = contractDetailsDriver.asObservable();

    const auto business = mainBusinessViewModel.transform({
        input.klinkHeight, input.strategyHeight, input.detailHeight, input.titleSelectIndex, input.scrollViewOffset,
        basics, hours, p->strategies.asDriver().map([](const QList<sys::JSON>& list) { return int(list.size()); }).asObservable(),
    });
    const auto navigation = navegationViewModel.transform({basics, input.menuSwitchTiggler});
    const auto panel = panelDataViewModel.transform({basics, prices, quote});
    const auto data = dataViewModel.transform({basics, p->buySellCandles.asDriver().asObservable(),
                                               p->sentiment.asDriver().compactMap(present).asObservable(),
                                               prices, quote});
    const auto info = infoViewModel.transform({contractDetails, basics, hours, prices});
    const auto summary = indicatorViewModel.transform({p->summaryCandles.asDriver().asObservable(), basics});

    return {
        business.segmentedTitle,
        business.weekTimeArray,
        business.tdateType,
        business.navCodeIndex,
        p->quoteCode.asDriver().filter([](const QString& code) { return !code.isEmpty(); }),
        business.jingDu,
        p->closed.asDriver(),
        business.closeTime,
        navigation.name,
        navigation.feature,
        panel.buyPrice,
        panel.salePrice,
        business.scrollViewHeight,
        business.scrollViewOffset,
        business.titleOffsetIndex,
        business.segmentedAlpha,
        business.kLineHeight,
        pricesDriver,
        panel.panelData,
        quoteDriver,
        data.buyer,
        data.seller,
        data.changePercentageModel,
        data.fiveMinutesPriceRange,
        data.sixtyMinutesPriceRange,
        data.todayPriceRange,
        summary.updateTime,
        summary.indicators,
        info.description,
        info.detailList,
        info.dividendTitle,
        info.dividendValue,
        navigation.menuExpand,
        basicsDriver,
        p->chartRefresh.asObservable(),
        business.activityModel,
        p->strategies.asDriver(),
        p->tradeInfo.asDriver().compactMap(present),
        p->marginLevels.asDriver().compactMap(present),
        contractDetailsDriver,
    };
}
