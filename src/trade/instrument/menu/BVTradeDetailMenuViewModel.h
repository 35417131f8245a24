#pragma once

#include "base/model/ActivityIndicator.h"
#include "base/model/BVRefreshViewModel.h"
#include "foundation/models/trade/BVProductModel.h"
#include "rx/Rx.h"

#include <QList>
#include <QString>
#include <memory>

class BVRequestService;

// The instrument search above the switch menus' instrument lists: a typed text gives the matching
// instruments of the current account kind, with pull-to-refresh and load-more over their pages.
class BVTradeDetailMenuViewModel : public BVRefreshViewModel {
public:
    struct TradeSearchInput {
        rx::Driver<QString> searchText;
        rx::Observable<rx::Unit> reloadTrigger;
    };
    struct TradeSearchOutput {
        rx::Driver<QList<BVProductModel>> list;
    };

    BVTradeDetailMenuViewModel();
    // `demoFlag` is the store's account kind ("0" real); tests hand in both.
    BVTradeDetailMenuViewModel(std::shared_ptr<BVRequestService> requests, rx::Observable<QString> demoFlag);

    TradeSearchOutput transform(const TradeSearchInput& input);

    // Not driven by the search; kept for screens that show an adding state.
    ActivityIndicator addLoading;

    static constexpr int pageSize = 20;

private:
    std::shared_ptr<BVRequestService> m_requests;
    rx::Observable<QString> m_demoFlag;
};
