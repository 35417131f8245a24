#pragma once

#include "kit/collection/CollectionView.h"
#include "kit/collection/CollectionViewDataSource.h"
#include "rx/Fwd.h"

#include <QPointer>
#include <QString>
#include <functional>

class BVBaseViewControllerCore;
class BVBaseViewModel;
class BVRecordDetailRowCell;
class BVRefreshHeader;
struct BVDepositRecordModel;
struct BVWithdrawalRecordModel;

// What the deposit, withdrawal and other-funds record details share: under the title, a collection
// view with a pull to refresh whose one section is the card of rows (inset 12 from the top and 14
// from the sides, the rows touching). Every row is a reusable cell made by the screen for its
// position; the last one ends the card (no hairline, rounded bottom). It binds the view model's
// loading cover, error view and pull; a preview (no navigation controller) shows the card without
// the bar.
class BVRecordDetailCard : public kit::CollectionViewDataSource, public kit::CollectionViewDelegateFlowLayout {
public:
    // The configured cell of the row at `item`, dequeued from `list`.
    using CellMaker = std::function<BVRecordDetailRowCell*(kit::CollectionView* list, int item)>;

    BVRecordDetailCard() = default;
    BVRecordDetailCard(const BVRecordDetailCard&) = delete;
    BVRecordDetailCard& operator=(const BVRecordDetailCard&) = delete;
    ~BVRecordDetailCard() override;

    // Builds the views into the screen's view and registers every row cell under its identifier.
    void build(BVBaseViewControllerCore* screen, const QString& title, CellMaker makeCell);
    // Binds the view model's loading cover, error view and pull, and shows as many rows as each
    // count says.
    void bind(BVBaseViewControllerCore* screen, BVBaseViewModel& viewModel, const rx::Observable<int>& rowCounts);
    void layout(BVBaseViewControllerCore* screen);
    // Shows `count` rows afresh: each is made again and measured again.
    void reload(int count);

    // A cell registered under `identifier` for the row at `item`, to be configured by the caller.
    static kit::CollectionViewCell* dequeue(kit::CollectionView* list, const char* identifier, int item);
    template <class Cell>
    static Cell* dequeueCell(kit::CollectionView* list, const char* identifier, int item) {
        return static_cast<Cell*>(dequeue(list, identifier, item));
    }
    // A `Cell` for the row at `item`, configured with `record`.
    template <class Cell, class Record>
    static BVRecordDetailRowCell* configuredCell(kit::CollectionView* list, const char* identifier, int item, const Record& record) {
        Cell* cell = dequeueCell<Cell>(list, identifier, item);
        cell->configure(record);
        return cell;
    }
    // The order number with its copy button.
    static BVRecordDetailRowCell* orderNumberCell(kit::CollectionView* list, int item, const QString& ordersn);
    // A caption and a value.
    static BVRecordDetailRowCell* plainCell(kit::CollectionView* list, int item, const QString& title, const QString& value = {});
    // A balance after a booking: "$" and the amount in cents; "--", as for an unpaid order, when
    // the record carries no amount, so that no sign stands alone.
    static QString balanceText(const QString& amount);
    // The rows that a deposit's and a withdrawal's details show alike: the amount head (0), the
    // order number (1), the type (2), the time made (3, titled `title`), the balance after ("$"
    // and the amount in cents once paid, "--" until then, 6) and the state of a failed order (7). Null at any other place, which the
    // screen fills.
    static BVRecordDetailRowCell* orderCell(kit::CollectionView* list, int item, const QString& title, const BVDepositRecordModel& order);
    static BVRecordDetailRowCell* orderCell(kit::CollectionView* list, int item, const QString& title, const BVWithdrawalRecordModel& order);

    kit::CollectionView* collectionView() const { return m_collectionView; }
    int count() const { return m_count; }
    // The cell on screen at `item`, when it is of `Cell`'s kind.
    template <class Cell>
    Cell* cell(int item) const {
        return dynamic_cast<Cell*>(cellAt(item));
    }

    int numberOfItems(kit::CollectionView*, int) override { return m_count; }
    kit::CollectionViewCell* cellForItem(kit::CollectionView* list, kit::IndexPath path) override;
    std::optional<kit::Insets> insetForSection(kit::CollectionView*, kit::CollectionViewLayout*, int) override;
    std::optional<double> minimumLineSpacing(kit::CollectionView*, kit::CollectionViewLayout*, int) override { return 0.0; }
    std::optional<double> minimumInteritemSpacing(kit::CollectionView*, kit::CollectionViewLayout*, int) override { return 0.0; }

private:
    kit::CollectionViewCell* cellAt(int item) const;
    QPointer<kit::CollectionView> m_collectionView;
    BVRefreshHeader* m_refreshHeader = nullptr;
    CellMaker m_makeCell;
    int m_count = 0;
};

// The time of a record, "--" when it has none ("" or "0").
QString recordDetailTime(const QString& seconds);
