#include "positions/detail/BVPositionDetailViewModel.h"

#include "base/display/RightToLeft.h"
#include "chart/host/BVKLinePeriods.h"
#include "chart/keys/BVChartUserDefaultsKeys.h"
#include "chart/model/InstrumentReference.h"
#include "foundation/device/BVClock.h"
#include "foundation/formatting/NumberText.h"
#include "foundation/keys/BVNotificationName.h"
#include "foundation/keys/BVUserDefaultsKey.h"
#include "kit/app/Application.h"
#include "network/BVAPI.h"
#include "network/BVRequestService.h"
#include "positions/endpoints/BVPositionsEndpoints.h"
#include "positions/services/BVCloseChain.h"
#include "positions/results/BVCloseSuccessManage.h"
#include "rx/Rx.h"
#include "shared/endpoints/BVSharedEndpoints.h"
#include "socket/BVMarketSocketModel.h"
#include "socket/BVQuoteFeed.h"
#include "sys/JSON.h"
#include "sys/NotificationCenter.h"

#include <QDebug>

QString detailCandleSide(const QString& orderType) {
    return orderType == QLatin1String("2") ? QStringLiteral("buy") : QStringLiteral("sale");
}

BVPositionDetailViewModel::Environment BVPositionDetailViewModel::Environment::app() {
    Environment env;
    env.period = [] {
        const QString period = BVUserDefaults::string(BVUserDefaultsKey::kLinePeriod);
        return period.isEmpty() ? QStringLiteral("5m") : period;
    };
    sys::NotificationCenter& center = sys::NotificationCenter::defaultCenter();
    env.candleReloads = rx::merge(center.observe(BVNotificationName::kLineTimePeriod).mapToUnit(),
                                  center.observe(kit::Application::didBecomeActiveNotification).mapToUnit());
    env.rightToLeft = [] { return isInterfaceRightToLeft(); };
    return env;
}

// Written and read on the main thread; the stream threads match `quoteCode` and `ordersn`.
struct BVPositionDetailViewModel::Private {
    BVFollowedCode quoteCode;
    BVFollowedCode ordersn;

    QString requested;  // the order number asked for
    QString account;
    std::optional<BVPSPositionItemModel> order;
    BVPositionDetailFigures figures;
    bool hasFigures = false;
    bool closing = false;
    bool closed = false;

    rx::BehaviorRelay<QuoteList> lines{QuoteList()};
    rx::PublishSubject<QuoteList> prepend;
    rx::BehaviorRelay<QList<BVTradeSuccessModel>> rows{{}};
    rx::BehaviorRelay<std::optional<BVPSPositionItemModel>> position{std::nullopt};
    rx::PublishSubject<BVMarketSocketModel> quote;
    rx::BehaviorRelay<QString> currentPrice{QString()};
    rx::BehaviorRelay<std::optional<double>> profit{std::nullopt};
    rx::BehaviorRelay<std::optional<double>> netProfit{std::nullopt};
    rx::BehaviorRelay<QList<BVPLExplainModel>> pl{{}};
    rx::BehaviorRelay<QList<BVPLExplainModel>> netPl{{}};
    rx::BehaviorRelay<bool> movedToHistory{false};
    rx::PublishSubject<QString> delivered;
    rx::PublishSubject<EditData> edit;
    rx::PublishSubject<BVPSPositionItemModel> present;
    rx::PublishSubject<rx::Unit> closedNow;
    rx::PublishSubject<ShareData> share;

    void publishFigures() {
        currentPrice.accept(figures.currentPriceText);
        profit.accept(figures.profitLoss);
        netProfit.accept(figures.netProfitLoss);
        netPl.accept(figures.netPl);
        pl.accept(figures.pl);
    }
};

BVPositionDetailViewModel::BVPositionDetailViewModel(BVPositionsServices services, Environment environment)
    : m_services(std::move(services)), m_env(std::move(environment)), d(std::make_shared<Private>()) {}

BVPositionDetailViewModel::~BVPositionDetailViewModel() { qDebug().noquote() << "BVPositionDetailViewModel deinit"; }

namespace {

QuoteList detailBars(const sys::JSON& json) {
    QuoteList bars;
    const QList<sys::JSON> lines = json.arrayValue();
    bars.reserve(size_t(lines.size()));
    for (const sys::JSON& line : lines) bars.push_back(KLineModelV2::fromText(line.string()));
    return bars;
}

template <class T>
rx::Observable<T> detailPresent(const rx::BehaviorRelay<std::optional<T>>& relay) {
    return relay.asObservable().compactMap([](const std::optional<T>& value) { return value; });
}

} // namespace

rx::Observable<QuoteList> BVPositionDetailViewModel::candles(const BVPSPositionItemModel& order, const QString& time,
                                                             const ActivityIndicator& progress) {
    const BVAPI api = BVEndpoint::kLineData(order.futureId, m_env.period ? m_env.period() : QStringLiteral("5m"),
                                       detailCandleSide(order.orderType), time, 1000);
    return progress.track(m_services.requests->requestJSON(api).asObservable().take(1).map(&detailBars).catchAndReturn(QuoteList()));
}

void BVPositionDetailViewModel::applyOrder(const BVPSPositionItemModel& order) {
    Private& s = *d;
    s.quoteCode.set(order.quoteCode);
    s.ordersn.set(order.ordersn);
    // The chart's shared instrument: its time-share colour and its long-press change read these.
    setPriceDigits(int(order.priceDigits));
    setReferencePrice(order.closePrice);
    s.order = order;
    s.figures = BVPositionDetailFigures::build(order, m_env.rightToLeft && m_env.rightToLeft());
    s.hasFigures = true;
    s.position.accept(order);
    s.publishFigures();
    s.rows.accept(s.figures.rows);
}

BVPositionDetailViewModel::PositionDetailOutput BVPositionDetailViewModel::transform(const PositionDetailInput& input) {
    std::weak_ptr<Private> weak = d;
    const rx::SchedulerPtr main = m_services.mainScheduler;
    rx::DisposeBag& bag = disposeBag();
    const bool quickClose = m_services.quickClose && m_services.quickClose();

    bag.insert(demoFlags(m_services).subscribe([weak](const QString& account) {
        if (auto shared = weak.lock()) shared->account = account;
    }));
    bag.insert(input.ordersn.subscribe([weak](const QString& number) {
        if (auto shared = weak.lock()) shared->requested = number;
    }));

    // The order, then its candles; a newer load or order abandons the running one.
    auto loads = rx::merge(input.fetchData, reloadTrigger.asObservable());
    bag.insert(loads
                   .flatMapLatest([this, weak](const rx::Unit&) {
                       auto shared = weak.lock();
                       const QString number = shared ? shared->requested : QString();
                       return loading.track(error.track(m_services.requests->requestJSON(BVEndpoint::positionOrderDetail(number)).asObservable().take(1)))
                           .map([](const sys::JSON& json) { return BVPSPositionItemModel(json); })
                           .catchError([](const rx::Error&) { return rx::empty<BVPSPositionItemModel>(); });
                   })
                   .filter([weak](const BVPSPositionItemModel& order) {
                       auto shared = weak.lock();
                       if (!shared) return false;
                       const bool moved = order.inHistory == QLatin1String("1");
                       shared->movedToHistory.accept(moved);
                       return !moved;
                   })
                   .flatMapLatest([this](const BVPSPositionItemModel& order) {
                       applyOrder(order);
                       return candles(order, QString(), kLineLoading);
                   })
                   .subscribe([weak](const QuoteList& bars) {
                       if (auto shared = weak.lock()) shared->lines.accept(bars);
                   }));

    // Older bars: one request at a time, later asks dropped meanwhile.
    bag.insert(input.loadMoreData
                   .flatMapFirst([this, weak](qint64 start) {
                       auto shared = weak.lock();
                       if (!shared || !shared->order) return rx::empty<QuoteList>();
                       return candles(*shared->order, QString::number(start), hudLoading);
                   })
                   .filter([](const QuoteList& bars) { return !bars.empty(); })
                   .subscribe([weak](const QuoteList& bars) {
                       if (auto shared = weak.lock()) shared->prepend.onNext(bars);
                   }));
    bag.insert(m_env.candleReloads.observeOn(main)
                   .flatMapLatest([this, weak](const rx::Unit&) {
                       auto shared = weak.lock();
                       if (!shared || !shared->order) return rx::empty<QuoteList>();
                       return candles(*shared->order, QString(), hudLoading);
                   })
                   .subscribe([weak](const QuoteList& bars) {
                       if (auto shared = weak.lock()) shared->lines.accept(bars);
                   }));

    // Quotes of the order's quote code, applied on the main thread with the figures.
    bag.insert(m_services.quoteFeed->quotesFor(d->quoteCode)
                   .observeOn(main)
                   .subscribe([weak](const BVMarketSocketModel& quote) {
                       auto shared = weak.lock();
                       if (!shared || !shared->order) return;
                       shared->quote.onNext(quote);
                       const double value = shared->figures.applyQuote(*shared->order, quote.buyPrice, quote.salePrice);
                       shared->currentPrice.accept(shared->figures.currentPriceText);
                       shared->netProfit.accept(shared->figures.netProfitLoss);
                       shared->pl.accept(shared->figures.pl);
                       shared->netPl.accept(shared->figures.netPl);
                       shared->profit.accept(value);
                   }));

    // A saved level goes into the order, whose figures are built again.
    auto levels = [this, weak](bool takeProfit) {
        return [this, weak, takeProfit](const QString& text) {
            auto shared = weak.lock();
            if (!shared || !shared->order) return;
            BVPSPositionItemModel order = *shared->order;
            (takeProfit ? order.stopProfit : order.stoploss) = text;
            applyOrder(order);
        };
    };
    bag.insert(input.takeProfit.subscribe(levels(true)));
    bag.insert(input.stopLoss.subscribe(levels(false)));

    bag.insert(deliveriesOf(m_services, d->ordersn).subscribe([weak](const QString& ordersn) {
        if (auto shared = weak.lock()) shared->delivered.onNext(ordersn);
    }));

    bag.insert(input.editTrigger.throttle(std::chrono::milliseconds(500), main)
                   .flatMapLatest([this, weak](const rx::Unit&) {
                       auto shared = weak.lock();
                       if (!shared || !shared->order) return rx::empty<EditData>();
                       const BVPSPositionItemModel order = *shared->order;
                       return hudLoading.track(m_services.requests->requestJSON(BVEndpoint::tradeNeedInfo(order.futureId)).asObservable().take(1))
                           .map([order](const sys::JSON& json) { return EditData{order, BVTradeInfoModel(json)}; })
                           .catchError([](const rx::Error&) { return rx::empty<EditData>(); });
                   })
                   .subscribe([weak](const EditData& data) {
                       if (auto shared = weak.lock()) shared->edit.onNext(data);
                   }));

    bag.insert(input.closeTrigger.subscribe([this, weak, quickClose](const rx::Unit&) {
        auto shared = weak.lock();
        if (!shared || !shared->order) return;
        if (!quickClose) {
            shared->present.onNext(*shared->order);
            return;
        }
        if (shared->closing || shared->closed) return;
        const BVPSPositionItemModel order = *shared->order;
        shared->closing = true;
        // The collector learns the order before the request, so its event is never missed.
        m_services.closer->waitForOrder(order.ordersn);
        BVCloseChain chain{&m_services, &hudLoading, &error, shared->account, {order.ordersn}, false};
        auto release = [weak] {
            if (auto shared = weak.lock()) shared->closing = false;
        };
        disposeBag().insert(chain.run(BVEndpoint::tradeCloseOrder(order.id, shared->account))
                                .doOn({}, {}, release, {}, release)
                                .subscribe([weak](const rx::Unit&) {
                                    auto shared = weak.lock();
                                    if (!shared) return;
                                    shared->closed = true;
                                    shared->closedNow.onNext(rx::Unit());
                                }));
    }));

    bag.insert(input.shareTrigger
                   .flatMapLatest([this, weak](const rx::Unit&) {
                       auto shared = weak.lock();
                       if (!shared || !shared->order) return rx::empty<std::vector<KLineModel>>();
                       const BVPSPositionItemModel& order = *shared->order;
                       const QDateTime now = m_services.clock->now();
                       const auto created = strictDouble(order.createTime);
                       const QString period =
                           created ? periodForOrderAge((double(now.toSecsSinceEpoch()) - *created) / 60.0, QStringLiteral("1d")) : QString();
                       const QString side = order.isBuy() ? QStringLiteral("sale") : QStringLiteral("buy");
                       const QString time = QString::number(double(now.toMSecsSinceEpoch()) / 1000.0, 'f', 3);
                       return hudLoading.track(m_services.requests->requestJSON(BVEndpoint::kLineData(order.futureId, period, side, time, 30)).asObservable().take(1))
                           .map([](const sys::JSON& json) {
                               std::vector<KLineModel> bars;
                               for (const sys::JSON& line : json.arrayValue()) bars.emplace_back(line.string());
                               return bars;
                           })
                           .catchAndReturn(std::vector<KLineModel>());
                   })
                   .subscribe([weak](const std::vector<KLineModel>& bars) {
                       auto shared = weak.lock();
                       if (!shared || !shared->order || !shared->hasFigures) return;
                       shared->share.onNext(ShareData{bars, *shared->order, shared->figures.netProfitLoss, shared->figures.currentPrice});
                   }));

    PositionDetailOutput output;
    output.lineModel = d->lines.asObservable();
    output.prependModel = d->prepend.asObservable();
    output.listData = d->rows.asObservable();
    output.positionModel = detailPresent(d->position);
    output.socketModel = d->quote.asObservable();
    output.currentPrice = d->currentPrice.asObservable();
    output.profitLoss = detailPresent(d->profit);
    output.netProfitLoss = detailPresent(d->netProfit);
    output.pLModel = d->pl.asObservable();
    output.netPLModel = d->netPl.asObservable();
    output.isMovedToHistory = d->movedToHistory.asObservable();
    output.positionDeliveredSubject = d->delivered.asObservable();
    output.pushEdit = d->edit.asObservable();
    output.presentOrder = d->present.asObservable();
    output.closeUpdateSuccess = d->closedNow.asObservable();
    output.modeShareVC = d->share.asObservable();
    return output;
}
