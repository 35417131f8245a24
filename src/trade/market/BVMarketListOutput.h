#pragma once

#include "foundation/models/trade/BVProductModel.h"
#include "rx/Observable.h"
#include "rx/Unit.h"
#include "trade/market/BVMarketRowActions.h"

#include <QList>
#include <QString>
#include <optional>
#include <utility>

// What a market list's view model answers (BVMarketListViewModel), for the screens that bind it.
struct BVMarketListOutput {
    rx::Observable<bool> isRealName;      // the identity banner hides
    rx::Observable<std::optional<QString>> realNameStatus;  // the banner's text and route; none while signed out
    rx::Observable<std::pair<QList<BVProductModel>, bool>> list;  // rows, full reload
    rx::Observable<rx::Unit> reloadData;
    rx::Observable<std::pair<int, BVProductModel>> updateItemCell;
    rx::Observable<QString> openVerifytipVC;
    rx::Observable<QString> openBinderTipVC;
    rx::Observable<BVTradeOrderRequest> pushBuy;
};
