#pragma once

#include "base/model/BVRefreshViewModel.h"
#include "rx/Rx.h"
#include "trade/strategies/ai/BVAIStrategyModel.h"

#include <functional>
#include <memory>

class BVAPI;
class BVRequestService;

// The paged list of AI strategies of one category, 15 a page: first load (and its retries),
// pull-to-refresh, load-more and the app-wide "newsListRefresh". A refresh cancels a load-more
// still under way, and the page counter moves only when a page arrives, so no page is skipped or
// appended to the wrong list. The endpoint is the one difference between the running and the
// ended lists.
class BVAIStrategyListViewModel : public BVRefreshViewModel {
public:
    using Endpoint = std::function<BVAPI(const QString& isHot, const QString& typeId, int page, int limit)>;
    struct Services {
        std::shared_ptr<BVRequestService> requests;
        rx::Observable<rx::Unit> newsListRefresh;
        static Services live();
    };
    struct SystemInfoInput {
        QString isHot;
        QString typeId;
        rx::Observable<rx::Unit> reloadTrigger;
        rx::Observable<rx::Unit> getData;
    };
    struct SystemInfoOutput {
        rx::Driver<QList<BVAIStrategyModel>> list;
    };
    static constexpr int pageSize = 15;

    BVAIStrategyListViewModel(Endpoint endpoint, Services services);
    ~BVAIStrategyListViewModel() override;

    SystemInfoOutput transform(const SystemInfoInput& input);

private:
    struct Private;
    Private* d_func() const;
};

// The running strategies ("aiStrategyNowList").
class BVAIStrategyNowViewModel : public BVAIStrategyListViewModel {
public:
    BVAIStrategyNowViewModel();
    explicit BVAIStrategyNowViewModel(Services services);
    static Endpoint endpoint();
};

// The ended strategies ("aiStrategyOverList").
class BVAIStrategyOverViewModel : public BVAIStrategyListViewModel {
public:
    BVAIStrategyOverViewModel();
    explicit BVAIStrategyOverViewModel(Services services);
    static Endpoint endpoint();
};
