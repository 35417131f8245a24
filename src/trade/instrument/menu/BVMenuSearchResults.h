#pragma once

#include "foundation/models/trade/BVProductModel.h"
#include "kit/empty/EmptyState.h"
#include "kit/list/TableViewDataSource.h"

#include <QList>
#include <functional>

namespace kit {
class TableView;
class ViewController;
} // namespace kit
namespace rx {
class DisposeBag;
}
class BVTradeDetailMenuViewModel;
class BVTradeMenuHeaderView;

// The search results of an instrument menu: a table over the menu's tabs and pages, shown while the
// search box holds text, with a row per instrument the search found (the page's instrument
// marked), "未搜索到相关结果" when it found none, and the loading view over the menu while a search
// runs. A tap hands the instrument to `choose`.
class BVMenuSearchResults : public kit::TableViewDataSource, public kit::TableViewDelegate, public kit::EmptyStateSource {
public:
    BVMenuSearchResults(std::function<QString()> currentProductCode, std::function<void(const BVProductModel&)> choose);
    ~BVMenuSearchResults() override;

    // The results table, hidden until the box holds text.
    kit::TableView* makeTable();
    // Lets go of a table that outlives the results.
    static void detach(kit::TableView* table);
    // Feeds the box's text to the search and its answers into `table`; ends with `bag`.
    void bind(kit::ViewController* menu, BVTradeMenuHeaderView* box, kit::TableView* table, BVTradeDetailMenuViewModel& viewModel,
              rx::DisposeBag& bag);
    void choose(int row) const;
    const QList<BVProductModel>& results() const { return m_results; }

    int numberOfRows(kit::TableView*, int) override;
    kit::TableViewCell* cellForRow(kit::TableView* table, kit::IndexPath path) override;
    void didSelectRow(kit::TableView*, kit::IndexPath path) override;
    kit::AttributedText emptyTitle(kit::ScrollView*) override;
    kit::Image emptyImage(kit::ScrollView*) override;
    double emptyVerticalOffset(kit::ScrollView*) override;

private:
    std::function<QString()> m_currentProductCode;
    std::function<void(const BVProductModel&)> m_choose;
    QList<BVProductModel> m_results;
};
