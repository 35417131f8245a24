#pragma once

#include "base/model/ActivityIndicator.h"
#include "base/model/BVRefreshViewModel.h"
#include "trade/instrument/menu/BVLiveProductRows.h"

#include <QSet>
#include <functional>

class BVQuoteFeed;
class BVRequestService;

// One instrument category as a list of the instrument menu: pages of 20 from the server, prices
// kept live from the market stream, and the visible rows' instruments in the stream's temporary
// set. The page counter rises only when a page arrives.
class BVProductListViewModel : public BVRefreshViewModel {
public:
    struct Services {
        std::shared_ptr<BVRequestService> requests;
        std::shared_ptr<BVQuoteFeed> quoteFeed;  // the visible rows' codes are its temporary ones
        rx::Observable<QString> demoFlag;
        static Services live();
    };
    struct ProductListInput {
        QString typeid_;
        rx::Observable<QString> countryId;
        rx::Observable<rx::Unit> refreshCategory;
        rx::Observable<rx::Unit> reloadTrigger;
        rx::Observable<rx::Unit> getData;
        rx::Observable<QList<int>> scrollDidEnd;
    };
    using ProductListOutput = BVMenuListOutput;

    BVProductListViewModel();
    explicit BVProductListViewModel(Services services);
    ~BVProductListViewModel() override;

    ProductListOutput transform(const ProductListInput& input);

    ActivityIndicator countryLoading;

private:
    struct Private;
    Private* d_func() const;
};
