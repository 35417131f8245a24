/*
 * Turns a set of relays into the page's outputs: the loads started in bindLoads() and the live
 * quote feed write them, transform() wraps them as drivers, and the child view models work those
 * up into what is shown. Feed messages are matched against the quote code that the latest written
 * load left in its relay. The subscriptions hold the shared Private and, in the loads, plain
 * pointers to this object's trackers, so they have to end before the object does.
 */
#include "trade/instrument/page/BVTradeDetailsMainViewModel.h"

#include "foundation/keys/BVUserDefaults.h"
#include "network/BVRequestService.h"
#include "socket/BVMarketSocketStateModel.h"
#include "socket/BVQuoteFeed.h"
#include "trade/instrument/page/BVTradeDetailsMainViewModelPrivate.h"
#include "trade/keys/BVTradeUserDefaultsKeys.h"

#include <QDebug>

// Read from the settings at each call, so a period stored later applies from the next candle
// request on.
QString detailIndicatorPeriod() {
    const QString stored = BVUserDefaults::string(BVUserDefaultsKey::detailIndicatorPeriod);
    return stored.isEmpty() ? QStringLiteral("1m") : stored;
}

QString detailPriceSide() { return priceDisplayIsSellSide() ? QStringLiteral("sale") : QStringLiteral("buy"); }

namespace {

// A relay's value as a driver, from the first time it holds one.
template <class T>
rx::Driver<T> shownDriver(const rx::BehaviorRelay<std::optional<T>>& relay) {
    return relay.asDriver().compactMap([](const std::optional<T>& value) { return value; });
}

} // namespace

BVTradeDetailsMainViewModel::Services BVTradeDetailsMainViewModel::Services::live() {
    return {BVRequestService::app(), BVQuoteFeed::app()};
}

// The cast holds because the constructor hands the base a Private made here.
BVTradeDetailsMainViewModel::Private* BVTradeDetailsMainViewModel::d_func() const { return static_cast<Private*>(viewModelPrivate()); }

BVTradeDetailsMainViewModel::BVTradeDetailsMainViewModel() : BVTradeDetailsMainViewModel(Services::live()) {}

BVTradeDetailsMainViewModel::BVTradeDetailsMainViewModel(Services services)
    : BVBaseViewModel(std::make_shared<Private>(std::move(services))) {}

BVTradeDetailsMainViewModel::~BVTradeDetailsMainViewModel() {
    // An empty bag takes the old one's place first, which ends the subscriptions while the
    // trackers and child view models they reach still exist; members are destroyed only after this
    // body.
    setDisposeBag(rx::DisposeBag());
    qDebug().noquote() << "BVTradeDetailsMainViewModel deinit";
}

BVTradeDetailsMainViewModel::TradeDetailsOutput BVTradeDetailsMainViewModel::transform(const TradeDetailsInput& input) {
    const std::shared_ptr<Private> p = sharedD<Private>();
    rx::DisposeBag& bag = disposeBag();
    // The id must be in its relay before the loads are bound: a first load reads it from there
    // when fetchData fires.
    bag.insert(input.futureId.bind(p->instrumentId));
    bindLoads(input);

    // The live quote and trading state of the instrument on screen, picked by its quote code.
    const auto onScreen = [p](const auto& live) { return live.quoteCode == p->quoteCode.value(); };
    const std::shared_ptr<BVQuoteFeed> feed = p->services.quoteFeed;
    bag.insert(feed->quotes().filter(onScreen).map([](const BVMarketSocketModel& q) { return std::optional(q); }).bind(p->liveQuote));
    // Either field at "0" closes the instrument: state "1" with trade status "0" still gives true.
    // Each written load sets the same relay from the basic record, and the latest writer wins.
    bag.insert(feed->states()
                   .filter(onScreen)
                   .map([](const BVMarketSocketStateModel& s) { return s.state == QLatin1String("0") || s.tradeStatus == QLatin1String("0"); })
                   .bind(p->closed));

    // What the loads wrote, once they have written it.
    const auto basicsDriver = shownDriver(p->basics);
    const auto pricesDriver = shownDriver(p->prices);
    const auto quoteDriver = shownDriver(p->liveQuote);
    const auto contractDetailsDriver = shownDriver(p->contractDetails);
    const auto basics = basicsDriver.asObservable();
    const auto hours = shownDriver(p->hours).asObservable();
    const auto prices = pricesDriver.asObservable();
    const auto quote = quoteDriver.asObservable();
    const auto contractDetails = contractDetailsDriver.asObservable();

    // The list starts empty rather than absent, so a count of 0 goes out before any load has
    // finished.
    const auto strategyCount = p->strategies.asDriver().map([](const QList<sys::JSON>& list) { return int(list.size()); });
    const auto business = mainBusinessViewModel.transform({
        input.klinkHeight, input.strategyHeight, input.detailHeight, input.titleSelectIndex, input.scrollViewOffset,
        basics, hours, strategyCount.asObservable(),
    });
    const auto navigation = navigationViewModel.transform({basics, input.menuSwitchTrigger});
    const auto panel = panelDataViewModel.transform({basics, prices, quote});
    const auto data = dataViewModel.transform(
        {basics, p->buySellCandles.asDriver().asObservable(), shownDriver(p->sentiment).asObservable(), prices, quote});
    const auto info = infoViewModel.transform({contractDetails, basics, hours, prices});
    const auto summary = indicatorViewModel.transform({p->summaryCandles.asDriver().asObservable(), basics});

    // Filled by position, so the order must follow the fields of BVTradeDetailsOutput. Neighbours
    // of one type, such as the buy and sale prices, would change places without a compile error.
    // The quote code is held back while it is empty, as it is before the first load.
    return {
        business.segmentedTitle,
        business.weekTimeArray,
        business.tdateType,
        business.navCodeIndex,
        p->quoteCode.asDriver().filter([](const QString& code) { return !code.isEmpty(); }),
        business.priceDigits,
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
        strategyCount,
        shownDriver(p->tradeInfo),
        shownDriver(p->marginLevels),
        contractDetailsDriver,
    };
}
