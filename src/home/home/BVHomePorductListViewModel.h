#pragma once

#include "base/model/BVBaseViewModel.h"
#include "foundation/models/trade/BVProductModel.h"
#include "rx/Fwd.h"
#include "rx/Rx.h"

#include <QList>
#include <memory>
#include <utility>

class BVQuoteFeed;

// One page of the hot-instrument card: each quote whose code is on the page gives that row's
// instrument with the quote's prices, found through a code → row map. Every update starts again
// from the instruments fed in.
class BVHomePorductListViewModel : public BVBaseViewModel {
public:
    struct HomePorductListInput {
        rx::Observable<QList<BVProductModel>> data;
    };
    struct HomePorductListOutput {
        rx::Observable<std::pair<int, BVProductModel>> updateItemCell;
    };

    explicit BVHomePorductListViewModel(std::shared_ptr<BVQuoteFeed> quoteFeed);
    ~BVHomePorductListViewModel() override;

    HomePorductListOutput transform(const HomePorductListInput& input);

private:
    std::shared_ptr<BVQuoteFeed> m_quoteFeed;
};
