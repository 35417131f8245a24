#include "trade/watchlist/BVTradeAddSubViewModel.h"

#include "rx/Rx.h"

BVTradeAddSubViewModel::BVTradeAddSubViewModel(BVMarketListServices services)
    : BVTradeAddSubViewModel(std::move(services), std::make_shared<Query>()) {}

BVTradeAddSubViewModel::BVTradeAddSubViewModel(BVMarketListServices services, std::shared_ptr<Query> query)
    : BVInstrumentPagesViewModel(std::move(services), [query] { return *query; }), m_category(std::move(query)) {}

BVTradeAddSubViewModel::~BVTradeAddSubViewModel() = default;

BVTradeAddSubViewModel::TradeAddSubOutput BVTradeAddSubViewModel::transform(const TradeAddSubInput& input) {
    const std::shared_ptr<Query> category = m_category;
    category->isHot = input.isHot;
    category->typeId = input.typeid_;
    rx::DisposeBag& bag = disposeBag();
    bag.insert(input.countryID.subscribe([category](const QString& id) { category->country = id; }));
    const auto firstPage = [this](const Page& page) { takeFirstPage(page); };
    bag.insert(rx::merge(input.getData, input.reloadTrigger)
                   .flatMapLatest([this](const rx::Unit&) { return loadPage(1, {&loading, &hudLoading}); })
                   .subscribe(firstPage));
    // A region change shows the blocking overlay while its first page loads.
    bag.insert(input.reloadCountryTrigger
                   .flatMapLatest([this](const rx::Unit&) { return loadPage(1, {&loading, &addLoading}); })
                   .subscribe(firstPage));
    bindPaging();
    bindStarTaps(input.buttonTapped, true);
    return {list()};
}
