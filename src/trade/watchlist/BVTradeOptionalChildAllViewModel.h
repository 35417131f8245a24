#pragma once

#include "base/model/ActivityIndicator.h"
#include "base/model/BVBaseViewModel.h"
#include "foundation/models/trade/BVProductModel.h"
#include "shared/market/BVMarketListServices.h"
#include "trade/market/BVMarketRowActions.h"

#include <QList>
#include <QString>
#include <memory>
#include <utility>

// One category tab of the watchlist: the store's watchlist narrowed to the tab's category, live
// quotes and states by quote code (applied on the main thread; reported by `updateItemCell`),
// the quote codes of the visible rows, open-position counts, the identity banner, the trade gate,
// removal and pull-to-refresh (the only fetch this list starts).
class BVTradeOptionalChildAllViewModel : public BVBaseViewModel {
public:
    struct TradeOptionalInput {
        QString typeId;  // "" for every instrument
        rx::Observable<int> tradeTrigger;
        rx::Observable<int> removeTrigger;
        rx::Observable<QList<int>> scrollDidEnd;
    };
    struct TradeOptionalOutput {
        rx::Observable<bool> isRealName;      // the identity banner hides
        rx::Observable<std::optional<QString>> realNameStatus;  // the banner's text and route; none while signed out
        rx::Observable<QList<BVProductModel>> list;
        rx::Observable<rx::Unit> reloadData;
        rx::Observable<std::pair<int, BVProductModel>> updateItemCell;
        rx::Observable<QString> openVerifytipVC;
        rx::Observable<QString> openBinderTipVC;
        rx::Observable<BVTradeOrderRequest> pushBuy;
    };

    explicit BVTradeOptionalChildAllViewModel(BVMarketListServices services = BVMarketListServices::live());
    ~BVTradeOptionalChildAllViewModel() override;
    TradeOptionalOutput transform(const TradeOptionalInput& input);
    const QList<BVProductModel>& rows() const;

    // Removal, its reload and the identity request.
    ActivityIndicator triggerLoading;

private:
    struct Private;
    BVMarketListServices m_services;
    Private* d_func() const;
};

// The watchlist rows of one category ("" keeps them all), in the watchlist's order.
QList<BVProductModel> watchlistCategory(const QList<BVProductModel>& watchlist, const QString& typeId);
