#include "trade/instrument/BVTradeDetailsMainViewModel.h"

#include "foundation/keys/BVUserDefaultsKey.h"
#include "network/BVRequestService.h"
#include "socket/BVMarketSocketStateModel.h"
#include "socket/BVQuoteFeed.h"
#include "trade/instrument/BVTradeDetailsMainViewModelPrivate.h"
#include "trade/keys/BVTradeUserDefaultsKeys.h"

#include <QDebug>

QString detailIndicatorPeriod() {
    const QString stored = BVUserDefaults::string(BVUserDefaultsKey::detailIndicatorPeriod);
    return stored.isEmpty() ? QStringLiteral("1m") : stored;
}

QString detailPriceSide() { return priceDisplayIsSellSide() ? QStringLiteral("sale") : QStringLiteral("buy"); }

BVTradeDetailsMainViewModel::Services BVTradeDetailsMainViewModel::Services::live() {
    return {BVRequestService::app(), BVQuoteFeed::app()};
}

BVTradeDetailsMainViewModel::BVTradeDetailsMainViewModel() : BVTradeDetailsMainViewModel(Services::live()) {}

BVTradeDetailsMainViewModel::BVTradeDetailsMainViewModel(Services services)
    : d(std::make_shared<Private>(std::move(services))) {}

BVTradeDetailsMainViewModel::~BVTradeDetailsMainViewModel() {
    setDisposeBag(rx::DisposeBag());
    qDebug().noquote() << "BVTradeDetailsMainViewModel deinit";
}

BVTradeDetailsMainViewModel::TradeDetailsOutput BVTradeDetailsMainViewModel::transform(const TradeDetailsInput& input) {
    const std::shared_ptr<Private> p = d;
    rx::DisposeBag& bag = disposeBag();

    bag.insert(input.futureId.bind(p->instrumentId));
    bindLoads(input);

    // Live quote and trading state of the instrument on screen, picked by its quote code.
    bag.insert(p->services.quoteFeed->quotes()
                   .filter([p](const BVMarketSocketModel& q) { return q.quoteCode == p->quoteCode.value(); })
                   .subscribe([p](const BVMarketSocketModel& q) { p->liveQuote.accept(q); }));
    bag.insert(p->services.quoteFeed->states()
                   .filter([p](const BVMarketSocketStateModel& s) { return s.quoteCode == p->quoteCode.value(); })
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
    const auto navigation = navigationViewModel.transform({basics, input.menuSwitchTrigger});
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
        p->tradeInfo.asDriver().compactMap(present),
        p->marginLevels.asDriver().compactMap(present),
        contractDetailsDriver,
    };
}
