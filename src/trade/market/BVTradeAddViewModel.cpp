#include "trade/market/BVTradeAddViewModel.h"

#include "rx/Rx.h"

BVTradeAddViewModel::BVTradeAddViewModel(BVMarketListServices services)
    : BVTradeAddViewModel(std::move(services), std::make_shared<Query>()) {}

BVTradeAddViewModel::BVTradeAddViewModel(BVMarketListServices services, std::shared_ptr<Query> search)
    : BVInstrumentPagesViewModel(std::move(services), [search] { return *search; }), m_search(std::move(search)) {}

BVTradeAddViewModel::~BVTradeAddViewModel() = default;

BVTradeAddViewModel::TradeSearchOutput BVTradeAddViewModel::transform(const TradeSearchInput& input) {
    const std::shared_ptr<Query> search = m_search;
    rx::DisposeBag& bag = disposeBag();
    bag.insert(input.searchText.subscribe([search](const QString& text) { search->keywords = text; }));
    const rx::Observable<QString> searches =
        rx::merge(input.searchText, input.reloadTrigger.map([search](const rx::Unit&) { return search->keywords; }));
    bag.insert(searches
                   .flatMapLatest([this](const QString& text) {
                       if (text.isEmpty()) return rx::just(std::optional<Page>());
                       return loadPage(1, {&loading, &hudLoading}).map([](const Page& page) { return std::optional<Page>(page); });
                   })
                   .subscribe([this](const std::optional<Page>& page) {
                       if (page) takeFirstPage(*page);
                       else clearRows();
                   }));
    bindPaging();
    bindStarTaps(input.buttonTapped, false);
    return {list()};
}
