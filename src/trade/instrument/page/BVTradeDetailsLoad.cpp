#include "base/model/ActivityIndicator.h"
#include "base/model/BVBaseRefresh.h"
#include "base/model/ErrorTracker.h"
#include "trade/instrument/page/BVTradeDetailsMainViewModelPrivate.h"

#include "network/BVAPI.h"
#include "network/BVRecordRequests.h"
#include "network/BVRequestService.h"
#include "shared/endpoints/BVSharedEndpoints.h"
#include "trade/endpoints/BVTradeEndpoints.h"

#include <optional>
#include <vector>

namespace {

enum class DetailLoadKind { first, switchTo, refresh };

struct DetailLoadStart {
    DetailLoadKind kind;
    QString id;
};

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
rx::Observable<T> detailRecord(BVRequestService& requests, const BVAPI& api, const ErrorTracker* errors, const DetailTrackers& trackers) {
    return detailTracked(requestRecord<T>(requests, api).asObservable(), errors, trackers);
}

// A request whose failure is silent: its answer, or none when it fails, as a value, so that its
// failure does not end a zip with it before the others have answered (and shown theirs).
template <class T>
rx::Observable<std::optional<T>> silentRecord(BVRequestService& requests, const BVAPI& api, const DetailTrackers& trackers) {
    rx::Observable<std::optional<T>> source = requestRecord<T>(requests, api).asObservable().map([](const T& record) { return std::optional(record); });
    for (const ActivityIndicator* tracker : trackers) source = tracker->track(source);
    return source.catchAndReturn(std::optional<T>());
}

} // namespace

void BVTradeDetailsMainViewModel::bindLoads(const TradeDetailsInput& input) {
    const std::shared_ptr<Private> p = sharedD<Private>();
    rx::DisposeBag& bag = disposeBag();
    const ErrorTracker* errors = &error;
    const ActivityIndicator* inline_ = &loading;
    const ActivityIndicator* hud = &hudLoading;

    // One load of the base records: a failure of a first load reaches the error view, except the
    // order-entry facts' and the margin levels', which stay silent; a switch also asks for the new
    // instrument's strategies. Nothing is written unless every answer came.
    const auto base = [p, errors, inline_, hud](const DetailLoadStart& start) {
        const Services& s = p->services;
        const bool first = start.kind == DetailLoadKind::first;
        const bool refresh = start.kind == DetailLoadKind::refresh;
        const DetailTrackers baseTrack = first ? DetailTrackers{inline_} : refresh ? DetailTrackers{} : DetailTrackers{hud};
        const DetailTrackers infoTrack = refresh ? DetailTrackers{} : DetailTrackers{inline_};
        const QString& id = start.id;
        const auto strategies = start.kind == DetailLoadKind::refresh
                                    ? rx::just(std::optional<QList<sys::JSON>>())
                                    : s.requests->requestList(BVEndpoint::aiStrategy(id)).asObservable()
                                          .map([](const QList<sys::JSON>& list) { return std::optional(list); });
        const auto strategyAnswer = first ? detailTracked(strategies, errors, {inline_})
                                          : strategies.catchAndReturn(QList<sys::JSON>());
        // The margin levels are asked on a first load only: an answer inside, or none when not asked;
        // none outside when they failed.
        using Margins = std::optional<BVTradeMarginLevelModel>;
        using MarginAnswer = std::optional<Margins>;
        const auto margins = first ? silentRecord<BVTradeMarginLevelModel>(*s.requests, BVEndpoint::tradeMarginAlertLevel(), {inline_})
                                         .map([](const Margins& levels) { return levels ? MarginAnswer(levels) : MarginAnswer(); })
                                   : rx::just(MarginAnswer(Margins()));
        return rx::concat(rx::zip(detailRecord<BVTradeDetailsDefaultModel>(*s.requests, BVEndpoint::protocolBasicInfo(id), errors, baseTrack),
                       detailRecord<BVProductTradeTimeModel>(*s.requests, BVEndpoint::protocolTradeTime(id), errors, baseTrack),
                       detailRecord<BVTradeDetailsPanelDataModel>(*s.requests, BVEndpoint::protocolPrice(id), errors, baseTrack),
                       strategyAnswer,
                       silentRecord<BVTradeInfoModel>(*s.requests, BVEndpoint::tradeNeedInfo(id), infoTrack),
                       margins,
                       [](const BVTradeDetailsDefaultModel& basics, const BVProductTradeTimeModel& hours,
                          const BVTradeDetailsPanelDataModel& prices, const std::optional<QList<sys::JSON>>& strategies,
                          const std::optional<BVTradeInfoModel>& tradeInfo, const MarginAnswer& marginLevels) {
                           if (!tradeInfo || !marginLevels) return std::optional<BVTradeDetailBaseAnswers>();
                           return std::optional(BVTradeDetailBaseAnswers{basics, hours, prices, strategies, *tradeInfo, *marginLevels});
                       }),
                          rx::just(std::optional<BVTradeDetailBaseAnswers>()))
            .take(1);
    };

    // The four follow-ups, each written as it comes; one completion each.
    const auto followUps = [p](const QString& id) {
        const Services& s = p->services;
        const auto candles = [s](const BVAPI& api) {
            return s.requests->requestList(api).asObservable().map(&KLineModel::fromElements).catchAndReturn(QList<KLineModel>());
        };
        return rx::merge(
            candles(BVEndpoint::kLineData(id, QStringLiteral("1m"), detailPriceSide(), QString(), 100))
                .doOnNext([p](const QList<KLineModel>& c) { p->buySellCandles.accept(c); }).mapToUnit(),
            detailRecord<BVProtocolDetailDataModel>(*s.requests, BVEndpoint::protocolPriceRange(id, detailPriceSide()), nullptr, {})
                .doOnNext([p](const BVProtocolDetailDataModel& m) { p->sentiment.accept(m); }).mapToUnit(),
            candles(BVEndpoint::kLineData(id, detailIndicatorPeriod(), detailPriceSide(), QString(), 300))
                .doOnNext([p](const QList<KLineModel>& c) { p->summaryCandles.accept(c); }).mapToUnit(),
            detailRecord<BVTradeDetailInfoModel>(*s.requests, BVEndpoint::protocolDetailInfo(id), nullptr, {})
                .doOnNext([p](const BVTradeDetailInfoModel& m) { p->contractDetails.accept(m); }).mapToUnit());
    };

    // Three kinds of load, each a chain of its own so that none cancels another: every first load
    // (and every retry) runs to its end; a switch and a pull each give way to the next of their
    // kind. A load that ends after the page has moved to another instrument writes nothing, so
    // that late answers never bring the earlier instrument back.
    const rx::Observer<rx::Unit> endRefresh = baseRefreshInputs.endHeaderRefresh;
    const auto run = [p, base, followUps, endRefresh](const DetailLoadStart& start) {
        const bool refresh = start.kind == DetailLoadKind::refresh;
        return base(start).flatMap([=](const std::optional<BVTradeDetailBaseAnswers>& answers) {
            if (!answers || p->instrumentId.value() != start.id) {
                if (refresh) endRefresh.onNext(rx::Unit{});  // a failed refresh still ends its indicator
                return rx::empty<rx::Unit>();
            }
            p->write(*answers);
            const auto done = followUps(start.id);
            return refresh ? done.doOnNext([endRefresh](const rx::Unit&) { endRefresh.onNext(rx::Unit{}); }) : done;
        });
    };
    const auto firstLoads = rx::merge(input.fetchData, reloadTrigger.asObservable())
                                .map([p](const rx::Unit&) { return DetailLoadStart{DetailLoadKind::first, p->instrumentId.value()}; });
    const auto switches = input.refreshPage.map([p](const QString& id) {
        p->instrumentId.accept(id);
        return DetailLoadStart{DetailLoadKind::switchTo, id};
    });
    const auto refreshes = baserefreshOutputs.headerRefreshRespond.asObservable().map([p](const rx::Unit&) {
        const QString id = p->instrumentId.value();
        p->chartRefresh.onNext(id);
        return DetailLoadStart{DetailLoadKind::refresh, id};
    });
    bag.insert(firstLoads.flatMap(run).subscribe([](const rx::Unit&) {}));
    bag.insert(switches.flatMapLatest(run).subscribe([](const rx::Unit&) {}));
    bag.insert(refreshes.flatMapLatest(run).subscribe([](const rx::Unit&) {}));

    // The technical summary's candles again, for the latest instrument.
    bag.insert(input.indexIndicatorTrigger
                   .flatMapLatest([p, hud](const rx::Unit&) {
                       const BVAPI api = BVEndpoint::kLineData(p->instrumentId.value(), detailIndicatorPeriod(), detailPriceSide(), QString(), 300);
                       return hud->track(p->services.requests->requestList(api).asObservable().map(&KLineModel::fromElements)).catchAndReturn(QList<KLineModel>());
                   })
                   .bind(p->summaryCandles));
}
