#pragma once

#include "foundation/models/trade/BVProductModel.h"
#include "kit/list/TableViewDataSource.h"
#include "rx/PublishRelay.h"
#include "trade/watchlist/BVTradeAddTableViewCell.h"

#include <QList>
#include <QPointer>
#include <functional>

class BVInstrumentPagesViewModel;
#include "kit/list/TableView.h"
namespace rx {
class DisposeBag;
}

// The instrument rows of an add screen's table (results or a category page): one
// BVTradeAddTableViewCell (or the cell `makeCell` makes, of that class) per row, scaled 62 high, no separators, the page colour and room for the
// bottom safe area below the rows; star taps into `buttonTapped`, a row tap to `onSelect`. Rows
// are handed over whole; a tap on a row no longer there is ignored.
class BVTradeAddRows : public kit::TableViewDataSource, public kit::TableViewDelegate, public BVTradeAddTableViewDelegate {
public:
    explicit BVTradeAddRows(kit::TableView* table, std::function<BVTradeAddTableViewCell*()> makeCell = {});
    ~BVTradeAddRows() override;

    void setRows(const QList<BVProductModel>& rows);
    const QList<BVProductModel>& rows() const { return m_rows; }
    // (row index, star lit before the tap)
    rx::PublishRelay<std::pair<int, bool>> buttonTapped;
    std::function<void(const BVProductModel& row)> onSelect;
    std::function<void(kit::ScrollView*)> onScroll;

    int numberOfRows(kit::TableView*, int) override;
    kit::TableViewCell* cellForRow(kit::TableView*, kit::IndexPath) override;
    std::optional<double> heightForRow(kit::TableView*, kit::IndexPath) override;
    void didSelectRow(kit::TableView*, kit::IndexPath) override;
    void scrollViewDidScroll(kit::ScrollView*) override;
    void tradeAddCellDidTapCollect(int index, bool isSelected) override;

private:
    QPointer<kit::TableView> m_table;
    QList<BVProductModel> m_rows;
};

// The loading of an add screen's list: the inline cover over `view` while its view model's
// `hudLoading` runs, the blocking overlay while its `addLoading` runs.
void bindAddListLoading(const BVInstrumentPagesViewModel& viewModel, kit::View* view, rx::DisposeBag& bag);
