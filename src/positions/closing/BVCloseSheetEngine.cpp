#include "positions/closing/BVCloseSheetEngine.h"

#include "rx/Rx.h"
#include "socket/BVMarketSocketModel.h"
#include "socket/BVMarketSocketStateModel.h"
#include "socket/BVQuoteFeed.h"

#include <optional>
#include <variant>

BVPSProfitTone closeSheetTone(double amount, bool notTrading) {
    if (notTrading) return BVPSProfitTone::closed;
    if (amount > 0) return BVPSProfitTone::rise;
    if (amount < 0) return BVPSProfitTone::fall;
    return BVPSProfitTone::flat;
}

namespace {

// What the live profit follows: the latest record, its latest quote, and whether its instrument
// trades (the record says first, then the trading states).
struct CloseSheetLive {
    std::optional<BVCloseSheetRecord> record;
    std::optional<BVMarketSocketModel> quote;
    bool notTrading = false;
};
using CloseSheetChange = std::variant<BVCloseSheetRecord, BVMarketSocketModel, bool>;

void followCloseSheet(CloseSheetLive& live, const CloseSheetChange& change) {
    if (const auto* record = std::get_if<BVCloseSheetRecord>(&change)) {
        live.record = *record;
        live.notTrading = record->notTrading;
    } else if (const auto* quote = std::get_if<BVMarketSocketModel>(&change)) {
        live.quote = *quote;
    } else {
        live.notTrading = std::get<bool>(change);
    }
}

} // namespace

// The followed codes are what the stream threads filter by.
struct BVCloseSheetEngine::Private {
    BVFollowedCode quoteCode;
    BVFollowedCode productCode;
    rx::BehaviorRelay<QString> name{QString()};
    rx::BehaviorRelay<QString> side{QString()};
    rx::BehaviorRelay<QString> tradeNum{QString()};
    rx::BehaviorRelay<QString> leverage{QString()};
    rx::BehaviorRelay<std::optional<BVCloseRiseFall>> riseFall{std::nullopt};
    rx::PublishRelay<rx::Unit> success;
};

BVCloseSheetEngine::BVCloseSheetEngine(const BVPositionsServices& services)
    : m_services(services), d(std::make_shared<Private>()) {}

BVCloseSheetEngine::~BVCloseSheetEngine() = default;

BVCloseSheetEngine::Output BVCloseSheetEngine::bind(const rx::Observable<BVCloseSheetRecord>& records,
                                                    const rx::Observable<rx::Unit>& confirm, rx::DisposeBag& bag) {
    const rx::SchedulerPtr main = m_services.mainScheduler;
    // Each record is followed by its codes from now on.
    const auto followed = records
                              .doOnNext([quoteCode = d->quoteCode, productCode = d->productCode](const BVCloseSheetRecord& record) {
                                  quoteCode.set(record.quoteCode);
                                  productCode.set(record.productCode);
                              })
                              .share();
    const auto text = [&followed, &bag](QString BVCloseSheetRecord::*field, const rx::BehaviorRelay<QString>& relay) {
        bag.insert(followed.map([field](const BVCloseSheetRecord& record) { return record.*field; }).bind(relay));
    };
    text(&BVCloseSheetRecord::name, d->name);
    text(&BVCloseSheetRecord::side, d->side);
    text(&BVCloseSheetRecord::tradeNum, d->tradeNum);
    text(&BVCloseSheetRecord::leverage, d->leverage);

    // The profit: a record's stored one at once, then the live one whenever a record and a quote
    // of it are there.
    const auto stored = followed.map([](const BVCloseSheetRecord& record) {
        return BVCloseRiseFall{record.storedProfit, closeSheetTone(record.storedProfit, record.notTrading)};
    });
    const auto trading = m_services.quoteFeed->statesFor(d->productCode).observeOn(main).map([](const BVMarketSocketStateModel& state) {
        return state.state == QLatin1String("0") || state.tradeStatus == QLatin1String("0");
    });
    const auto live = rx::merge(followed.map([](const BVCloseSheetRecord& record) { return CloseSheetChange(record); }),
                                m_services.quoteFeed->quotesFor(d->quoteCode).observeOn(main).map([](const BVMarketSocketModel& quote) { return CloseSheetChange(quote); }),
                                trading.map([](bool notTrading) { return CloseSheetChange(notTrading); }))
                          .scanInto(CloseSheetLive(), &followCloseSheet)
                          .compactMap([](const CloseSheetLive& now) -> std::optional<BVCloseRiseFall> {
                              if (!now.record || !now.quote) return std::nullopt;
                              const double amount = now.record->profitAt(*now.quote);
                              return BVCloseRiseFall{amount, closeSheetTone(amount, now.notTrading)};
                          });
    bag.insert(rx::merge(stored, live).map([](const BVCloseRiseFall& value) { return std::optional(value); }).bind(d->riseFall));

    // The latest record closes once: a confirmation while its close runs is dropped, and after it
    // went through nothing more is sent. A close that fails lets the next confirmation try again.
    bag.insert(confirm.withLatestFrom(followed)
                   .flatMapFirst([](const BVCloseSheetRecord& record) { return record.close().catchError([](const rx::Error&) { return rx::empty<rx::Unit>(); }); })
                   .take(1)
                   .bind(d->success));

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
