#include "positions/closing/BVCloseSheetEngine.h"

#include "rx/Rx.h"
#include "socket/BVMarketSocketModel.h"
#include "socket/BVMarketSocketStateModel.h"
#include "socket/BVQuoteFeed.h"

#include <optional>

BVPSProfitTone closeSheetTone(double amount, bool notTrading) {
    if (notTrading) return BVPSProfitTone::closed;
    if (amount > 0) return BVPSProfitTone::rise;
    if (amount < 0) return BVPSProfitTone::fall;
    return BVPSProfitTone::flat;
}

// `record`, `quote` and `notTrading` are written and read on the main thread; the followed codes
// are what the stream threads filter by.
struct BVCloseSheetEngine::Private {
    BVFollowedCode quoteCode;
    BVFollowedCode productCode;
    std::optional<BVCloseSheetRecord> record;
    std::optional<BVMarketSocketModel> quote;
    bool notTrading = false;
    bool running = false;
    bool closed = false;
    rx::BehaviorRelay<QString> name{QString()};
    rx::BehaviorRelay<QString> side{QString()};
    rx::BehaviorRelay<QString> tradeNum{QString()};
    rx::BehaviorRelay<QString> leverage{QString()};
    rx::BehaviorRelay<std::optional<BVCloseRiseFall>> riseFall{std::nullopt};
    rx::PublishSubject<rx::Unit> success;

    // The live amount, once a record and a quote of it are there.
    void recompute() {
        if (!record || !quote) return;
        const double amount = record->profitAt(*quote);
        riseFall.accept(BVCloseRiseFall{amount, closeSheetTone(amount, notTrading)});
    }
};

BVCloseSheetEngine::BVCloseSheetEngine(const BVPositionsServices& services)
    : m_services(services), d(std::make_shared<Private>()) {}

BVCloseSheetEngine::~BVCloseSheetEngine() = default;

BVCloseSheetEngine::Output BVCloseSheetEngine::bind(const rx::Observable<BVCloseSheetRecord>& records,
                                                    const rx::Observable<rx::Unit>& confirm, rx::DisposeBag& bag) {
    std::weak_ptr<Private> weak = d;
    const rx::SchedulerPtr main = m_services.mainScheduler;

    bag.insert(records.subscribe([weak](const BVCloseSheetRecord& record) {
        auto shared = weak.lock();
        if (!shared) return;
        shared->quoteCode.set(record.quoteCode);
        shared->productCode.set(record.productCode);
        shared->record = record;
        shared->notTrading = record.notTrading;
        shared->name.accept(record.name);
        shared->side.accept(record.side);
        shared->tradeNum.accept(record.tradeNum);
        shared->leverage.accept(record.leverage);
        shared->riseFall.accept(BVCloseRiseFall{record.storedProfit, closeSheetTone(record.storedProfit, shared->notTrading)});
        shared->recompute();
    }));
    bag.insert(m_services.quoteFeed->quotesFor(d->quoteCode)
                   .observeOn(main)
                   .subscribe([weak](const BVMarketSocketModel& quote) {
                       if (auto shared = weak.lock()) {
                           shared->quote = quote;
                           shared->recompute();
                       }
                   }));
    bag.insert(m_services.quoteFeed->statesFor(d->productCode)
                   .observeOn(main)
                   .subscribe([weak](const BVMarketSocketStateModel& state) {
                       if (auto shared = weak.lock()) {
                           shared->notTrading = state.state == QLatin1String("0") || state.tradeStatus == QLatin1String("0");
                           shared->recompute();
                       }
                   }));

    rx::DisposeBag* closes = &bag;
    bag.insert(confirm.subscribe([weak, closes](const rx::Unit&) {
        auto shared = weak.lock();
        if (!shared || !shared->record || shared->running || shared->closed) return;
        const BVCloseSheetRecord record = *shared->record;
        shared->running = true;
        auto release = [weak] {
            if (auto shared = weak.lock()) shared->running = false;
        };
        closes->insert(record.close()
                           .doOn({}, {}, release, {}, release)
                           .subscribe([weak](const rx::Unit&) {
                               auto shared = weak.lock();
                               if (!shared) return;
                               shared->closed = true;
                               shared->success.onNext(rx::Unit());
                           }));
    }));

    Output output;
    output.name = d->name.asObservable();
    output.side = d->side.asObservable();
    output.tradeNum = d->tradeNum.asObservable();
    output.leverage = d->leverage.asObservable();
    output.riseFall = d->riseFall.asObservable().compactMap(
        [](const std::optional<BVCloseRiseFall>& value) { return value; });
    output.closeUpdateSuccess = d->success.asObservable();
    return output;
}
