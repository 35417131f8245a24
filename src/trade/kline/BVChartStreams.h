#pragma once

#include "chart/model/KLineModelV2.h"
#include "rx/BehaviorRelay.h"
#include "rx/PublishSubject.h"
#include "shared/instrument/BVTradeDetailsPanelDataModel.h"

#include <QString>
#include <optional>

// What a chart host publishes about its instrument and its bars. The landscape screen is handed the
// very same objects, so both screens see every value.
struct BVChartStreams {
    struct LiveBar {
        KLineModelV2 model;
        bool isAdd = false; // a new bar; otherwise the newest bar's replacement
    };

    rx::BehaviorRelay<std::optional<BVTradeDetailsPanelDataShowModel>> panelDataModelBehavior{std::nullopt};
    rx::BehaviorRelay<std::optional<QString>> nameBehavior{std::nullopt};
    rx::BehaviorRelay<std::optional<QString>> quoteCodeBehavior{std::nullopt};
    rx::BehaviorRelay<bool> hasVolume{true};
    rx::BehaviorRelay<std::optional<QString>> buyPriceBehavior{std::nullopt};
    rx::BehaviorRelay<std::optional<QString>> salePriceBehavior{std::nullopt};
    rx::BehaviorRelay<int> priceDigitsBehavior{2};
    rx::BehaviorRelay<std::optional<QString>> futureIdBehavior{std::nullopt};

    rx::PublishSubject<QuoteList> lineModelSubject;
    rx::PublishSubject<bool> loadingIsHidden;
    rx::PublishSubject<QuoteList> prependModelSubject;
    rx::PublishSubject<LiveBar> quoteLineModelSubject;
    rx::PublishSubject<qint64> loadMoreData; // bars older than this start, Unix seconds
};
