/*
 * Holds the state behind the page: a load gathers its answers in one struct and write() spreads
 * them over the relays in a fixed order, while the follow-up requests and the quote feed write to
 * relays directly. Closures share ownership of it, so it lives as long as the last of them.
 */
#pragma once
// What the instrument page's view model keeps, shared by its files: the services it reaches and the
// relays its loads write and its outputs read.

#include "rx/Rx.h"
#include "base/model/BVBaseViewModelPrivate.h"
#include "trade/instrument/page/BVTradeDetailsMainViewModel.h"

#include "chart/model/KLineModel.h"
#include "socket/BVMarketSocketModel.h"
#include "socket/BVQuoteFeed.h"
#include "sys/JSON.h"
#include "trade/instrument/summary/BVProtocolDetailDataModel.h"

#include <optional>

// The answers one load writes together.
struct BVTradeDetailBaseAnswers {
    BVTradeDetailsDefaultModel basics;
    BVProductTradeTimeModel hours;
    BVTradeDetailsPanelDataModel prices;
    // None on a pull-to-refresh, which does not ask for strategies; an empty list counts as an
    // answer and clears the ones held.
    std::optional<QList<sys::JSON>> strategies;
    BVTradeInfoModel tradeInfo;
    // None when the load was not a first one; the levels already held then stay.
    std::optional<BVTradeMarginLevelModel> marginLevels;
};

struct BVTradeDetailsMainViewModel::Private : BVBaseViewModel::Private {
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
    rx::BehaviorRelay<std::optional<BVTradeInfoModel>> tradeInfo{std::nullopt};
    rx::BehaviorRelay<std::optional<BVTradeMarginLevelModel>> marginLevels{std::nullopt};
    rx::PublishSubject<QString> chartRefresh;

    explicit Private(Services s) : services(std::move(s)) {}

    void write(const BVTradeDetailBaseAnswers& a) {
        basics.accept(a.basics);
        // The code and the record's closed flag go in before the feed is pointed at the
        // instrument: its messages are matched against this code, and a trading state that arrives
        // afterwards must replace the record's, not be overwritten by it.
        quoteCode.accept(a.basics.quoteCode);
        closed.accept(a.basics.isClosed());
        services.quoteFeed->setVisibleCodes({a.basics.quoteCode});
        hours.accept(a.hours);
        prices.accept(a.prices);
        if (a.strategies) strategies.accept(*a.strategies);
        tradeInfo.accept(a.tradeInfo);
        if (a.marginLevels) marginLevels.accept(*a.marginLevels);
    }
};

