/*
 * Turns one page of instruments and the shared quote feed into a stream of row updates. transform
 * stores the rows with their code map, brings quotes over to the main thread and drops those whose
 * code is not on the page.
 */
#include "home/home/BVHomePorductListViewModel.h"

#include "home/home/BVHomeProductRules.h"
#include "rx/MainScheduler.h"
#include "rx/Rx.h"
#include "socket/BVMarketSocketModel.h"
#include "socket/BVQuoteFeed.h"

#include <QHash>
#include <optional>

BVHomePorductListViewModel::BVHomePorductListViewModel(std::shared_ptr<BVQuoteFeed> quoteFeed) : m_quoteFeed(std::move(quoteFeed)) {}

BVHomePorductListViewModel::~BVHomePorductListViewModel() = default;

BVHomePorductListViewModel::HomePorductListOutput BVHomePorductListViewModel::transform(const HomePorductListInput& input) {
    struct Page {
        QList<BVProductModel> rows;
        QHash<QString, int> rowOf;
    };
    using Update = std::pair<int, BVProductModel>;
    // Both closures share this, so it outlives the call for as long as either of them is held.
    auto page = std::make_shared<Page>();
    input.data
        .subscribe([page](const QList<BVProductModel>& rows) {
            // Rows and map are replaced together, because the map's numbers index this very list.
            page->rows = rows;
            page->rowOf = BVHomeProductRules::rowsByQuoteCode(rows);
        })
        .disposed(disposeBag());
    HomePorductListOutput output;
    // Quotes come on the decoding thread; the page is read on the main thread only.
    output.updateItemCell = m_quoteFeed->quotes()
                                .observeOn(rx::MainScheduler::instance())
                                .compactMap([page](const BVMarketSocketModel& quote) -> std::optional<Update> {
                                    const auto found = page->rowOf.constFind(quote.quoteCode);
                                    if (found == page->rowOf.cend()) return std::nullopt;
                                    // The row goes in by value, so the stored one keeps the prices
                                    // it was fed.
                                    return Update(*found, BVHomeProductRules::withQuote(page->rows[*found], quote));
                                });
    return output;
}
