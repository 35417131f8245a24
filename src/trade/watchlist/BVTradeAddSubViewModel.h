#pragma once

#include "trade/market/BVInstrumentPagesViewModel.h"

// One category page of the add-instrument screens: the category's instruments in the chosen
// region, 20 to a page, each with its watchlist star. A star tap adds or removes the instrument,
// reloads the watchlist into the store, shows its toast 0.1 s later and sets the star at once.
// The price-alert add pages use it too.
class BVTradeAddSubViewModel : public BVInstrumentPagesViewModel {
public:
    struct TradeAddSubInput {
        QString typeid_;
        QString isHot;
        rx::Observable<QString> countryID;                 // region id, "" for all
        rx::Observable<std::pair<int, bool>> buttonTapped;  // row index, star lit before the tap
        rx::Observable<rx::Unit> reloadTrigger;
        rx::Observable<rx::Unit> getData;                  // the first page; sent once after transform
        rx::Observable<rx::Unit> reloadCountryTrigger;      // the first page again after a region change
    };
    struct TradeAddSubOutput {
        rx::Observable<QList<BVProductModel>> list;
    };

    explicit BVTradeAddSubViewModel(BVMarketListServices services = BVMarketListServices::live());
    ~BVTradeAddSubViewModel() override;
    TradeAddSubOutput transform(const TradeAddSubInput& input);

private:
    BVTradeAddSubViewModel(BVMarketListServices services, std::shared_ptr<Query> query);
    std::shared_ptr<Query> m_category;
};
