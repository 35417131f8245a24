#pragma once

#include "base/BVBaseViewModel.h"
#include "trade/instrument/BVLiveProductRows.h"

#include <QSet>
#include <functional>

class BVAPI;

// The instrument menu's watchlist: the app-wide store's watchlist with live prices; a pull-down
// asks the server again and writes the answer back into the store.
class BVTradeDetailOptionalViewModel : public BVBaseViewModel {
public:
    struct Services {
        std::function<rx::Single<QList<sys::JSON>>(const BVAPI&)> requestList;
        rx::Observable<std::optional<BVMarketSocketModel>> quotes;
        std::function<void(const QSet<QString>&)> showTemporarySymbols;
        rx::BehaviorRelay<QList<BVProductModel>> watchlist;  // the store's
        rx::Observable<QString> demoFlag;
        std::function<bool()> isLoggedIn;
        static Services live();
    };
    struct TradeDetailOptionalInput {
        rx::Observable<QList<int>> scrollDidEnd;
    };
    using TradeDetailOptionalOutput = BVMenuListOutput;

    BVTradeDetailOptionalViewModel();
    explicit BVTradeDetailOptionalViewModel(Services services);
    ~BVTradeDetailOptionalViewModel() override;

    TradeDetailOptionalOutput transform(const TradeDetailOptionalInput& input);

private:
    struct Private;
    std::shared_ptr<Private> d;
};
