#pragma once

#include "base/model/BVBaseViewModel.h"
#include "trade/instrument/menu/BVLiveProductRows.h"

#include <QSet>
#include <functional>

class BVQuoteFeed;
class BVRequestService;

// The instrument menu's watchlist: the app-wide store's watchlist with live prices; a pull-down
// asks the server again and writes the answer back into the store.
class BVTradeDetailOptionalViewModel : public BVBaseViewModel {
public:
    struct Services {
        std::shared_ptr<BVRequestService> requests;
        std::shared_ptr<BVQuoteFeed> quoteFeed;  // the visible rows' codes are its temporary ones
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
    Private* d_func() const;
};
