#include "trade/kline/BVChartViewModel.h"

#include "chart/keys/BVChartNotificationNames.h"
#include "chart/keys/BVChartUserDefaultsKeys.h"
#include "foundation/keys/BVUserDefaults.h"
#include "kit/app/Application.h"
#include "network/BVAPI.h"
#include "network/BVRequestService.h"
#include "rx/Rx.h"
#include "shared/endpoints/BVSharedEndpoints.h"
#include "shared/keys/BVSharedNotificationNames.h"
#include "shared/keys/BVSharedUserDefaultsKeys.h"
#include "sys/NotificationCenter.h"

#include <QDebug>

BVChartViewModel::Services BVChartViewModel::Services::live() { return {BVRequestService::app(), &sys::NotificationCenter::defaultCenter()}; }

BVChartViewModel::BVChartViewModel() : BVChartViewModel(Services::live()) {}

BVChartViewModel::BVChartViewModel(Services services) : m_services(std::move(services)) {}

BVChartViewModel::~BVChartViewModel() { qDebug() << "BVChartViewModel 释放了"; }

BVAPI BVChartViewModel::barsRequest(const QString& futureId, const QString& time, int size) {
    QString period = BVUserDefaults::string(BVUserDefaultsKey::kLinePeriod);
    if (period.isEmpty()) period = QStringLiteral("5m");
    const QString side = BVUserDefaults::integer(BVUserDefaultsKey::priceDisplayKey) == 0 ? QStringLiteral("buy") : QStringLiteral("sale");
    return BVEndpoint::kLineData(futureId, period, side, time, size);
}

rx::Observable<QuoteList> BVChartViewModel::load(const QString& futureId, LoadKind kind) {
    auto bars = m_services.requests->requestList(barsRequest(futureId, QString(), 300))
                    .asObservable()
                    .map([](const QList<sys::JSON>& lines) { return barsFromLines(lines); })
                    .catchAndReturn(QuoteList());
    if (kind == LoadKind::first) return trackActivity(bars, kLineLoading);
    if (kind == LoadKind::reload) return trackActivity(bars, hudLoading);
    return bars;
}

rx::Observable<QuoteList> BVChartViewModel::loadOlderBars(const QString& futureId, qint64 time) {
    auto bars = m_services.requests->requestList(barsRequest(futureId, QString::number(time), 1000))
                    .asObservable()
                    .map([](const QList<sys::JSON>& lines) { return barsFromLines(lines); })
                    .catchAndReturn(QuoteList());
    return trackActivity(bars, hudLoading);
}

BVChartViewModel::LineOutput BVChartViewModel::transform(const LineInput& input) {
    rx::BehaviorRelay<QuoteList> barList{QuoteList()};
    rx::BehaviorRelay<QuoteList> olderBars{QuoteList()};
    rx::BehaviorRelay<bool> hasBars{false};
    rx::BehaviorRelay<QString> instrumentId{QString()};
    rx::DisposeBag& bag = disposeBag();

    input.fetchKLineData.drive(instrumentId).disposed(bag);

    // First loads, event reloads and refreshes: one chain, the newest request wins.
    using Load = std::pair<QString, LoadKind>;
    auto& center = *m_services.notifications;
    auto events = rx::merge(center.observe(BVNotificationName::kLineTimePeriod), center.observe(BVNotificationName::landscapeKLineTimePeriod),
                            center.observe(BVNotificationName::switchPriceDisplay),
                            center.observe(kit::Application::didBecomeActiveNotification));
    auto firstLoads = input.fetchKLineData.asObservable().distinctUntilChanged().map([](const QString& id) {
        return Load{id, LoadKind::first};
    });
    auto reloads = events.withLatestFrom(instrumentId.asObservable(), [](const sys::Notification&, const QString& id) {
        return Load{id, LoadKind::reload};
    });
    auto refreshes = input.headerRefresh.map([](const QString& id) { return Load{id, LoadKind::refresh}; });
    rx::merge(firstLoads, reloads, refreshes)
        .flatMapLatest([this](const Load& l) { return load(l.first, l.second); })
        .bind(barList)
        .disposed(bag);

    barList.asObservable().skip(1).map([](const QuoteList& bars) { return !bars.empty(); }).bind(hasBars).disposed(bag);

    // Older bars: a repeated (bound, id) pair is dropped, and a page asked for while one loads is
    // ignored.
    using Page = std::pair<qint64, QString>;
    input.loadMoreData.withLatestFrom(instrumentId.asObservable(), [](qint64 time, const QString& id) { return Page{time, id}; })
        .distinctUntilChanged()
        .flatMapFirst([this](const Page& p) { return loadOlderBars(p.second, p.first); })
        .bind(olderBars)
        .disposed(bag);

    auto nonEmpty = [](const QuoteList& bars) { return !bars.empty(); };
    return {barList.asObservable().filter(nonEmpty).asDriverOnErrorComplete(),
            olderBars.asObservable().filter(nonEmpty).asDriverOnErrorComplete(), hasBars.asDriver()};
}
