#pragma once

#include "trade/market/BVInstrumentPagesViewModel.h"

// The search results of the add-instrument screens: the instruments whose name or code holds the
// typed text, 20 to a page, each with its watchlist star (matched to the watchlist by `id`). An
// empty text empties the results without a request; the newest text or reload wins over a search still running.
class BVTradeAddViewModel : public BVInstrumentPagesViewModel {
public:
    struct TradeSearchInput {
        rx::Observable<QString> searchText;
        rx::Observable<rx::Unit> reloadTrigger;                // repeats the search of the current text
        rx::Observable<std::pair<int, bool>> buttonTapped;     // row index, star lit before the tap
    };
    struct TradeSearchOutput {
        rx::Observable<QList<BVProductModel>> list;
    };

    explicit BVTradeAddViewModel(BVMarketListServices services = BVMarketListServices::live());
    ~BVTradeAddViewModel() override;
    TradeSearchOutput transform(const TradeSearchInput& input);

private:
    BVTradeAddViewModel(BVMarketListServices services, std::shared_ptr<Query> search);
    std::shared_ptr<Query> m_search;
};
