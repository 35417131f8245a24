#pragma once

#include "kit/list/IndexPath.h"
#include "kit/scroll/ScrollView.h"

#include <functional>
#include <optional>
#include <vector>

namespace kit {

class GestureRecognizer;

class TableViewCell;
class TableViewDataSource;
class TableViewDelegate;
class TableViewHeaderFooterView;

enum class TableStyle { Plain, Grouped };
enum class RowAnimation { None, Fade, Right, Left, Top, Bottom, Automatic };
enum class ScrollPosition { None, Top, Middle, Bottom };

// A vertical list of rows in sections. Only the rows on screen have cells; a cell that scrolls
// away waits in a small pool for the next row of its identifier. Plain tables keep the header of
// the section at the top in view; grouped ones scroll it with the rows.
class TableView : public ScrollView {
    Q_OBJECT
public:
    static constexpr double automaticDimension = -1;

    explicit TableView(TableStyle style = TableStyle::Plain, QWidget* parent = nullptr);
    ~TableView() override;

    TableStyle style() const;
    TableViewDataSource* dataSource() const;
    void setDataSource(TableViewDataSource* ds);
    TableViewDelegate* tableDelegate() const;
    void setTableDelegate(TableViewDelegate* d); // also the scroll delegate

    // Cells and reusable headers by identifier.
    void registerCell(const QString& identifier, std::function<TableViewCell*()> make);
    template <class Cell>
    void registerCell(const QString& identifier) {
        registerCell(identifier, [identifier] { return new Cell(identifier); });
    }
    void registerHeaderFooter(const QString& identifier, std::function<TableViewHeaderFooterView*()> make);
    TableViewCell* dequeueReusableCell(const QString& identifier, IndexPath path);
    TableViewHeaderFooterView* dequeueReusableHeaderFooter(const QString& identifier);

    // Heights: a number, or automaticDimension to size rows by their constraints.
    double rowHeight() const;
    void setRowHeight(double h);
    void setEstimatedRowHeight(double h);
    double sectionHeaderHeight() const;
    void setSectionHeaderHeight(double h);
    void setSectionFooterHeight(double h);

    // Views above and below all sections, as tall as their frames.
    View* tableHeaderView() const;
    void setTableHeaderView(View* v);
    View* tableFooterView() const;
    void setTableFooterView(View* v);

    void setSeparatorsVisible(bool on);
    QColor separatorColor() const;
    void setSeparatorColor(const QColor& c);
    Insets separatorInset() const;
    void setSeparatorInset(const Insets& inset);

    // Contents.
    void reloadData();
    void reloadRows(const std::vector<IndexPath>& paths, RowAnimation a = RowAnimation::None);
    void insertRows(const std::vector<IndexPath>& paths, RowAnimation a = RowAnimation::Automatic);
    void deleteRows(const std::vector<IndexPath>& paths, RowAnimation a = RowAnimation::Automatic);
    void insertSections(const std::vector<int>& sections, RowAnimation a = RowAnimation::Automatic);
    // Inserts and deletes made inside `updates` animate together; `completion` runs when they end.
    void performBatchUpdates(const std::function<void()>& updates, std::function<void(bool)> completion = {});
    int numberOfSections() const;
    int numberOfRows(int section) const;

    // Geometry, in content coordinates.
    QRectF rectForRow(IndexPath path) const;
    QRectF rectForHeader(int section) const;
    std::optional<IndexPath> indexPathForRow(QPointF contentPoint) const;
    TableViewCell* cellForRow(IndexPath path) const; // nullptr when not on screen
    std::optional<IndexPath> indexPathForCell(const TableViewCell* cell) const;
    std::vector<TableViewCell*> visibleCells() const;
    std::vector<IndexPath> indexPathsForVisibleRows() const;
    View* headerView(int section) const;
    void scrollToRow(IndexPath path, ScrollPosition position, bool animated);

    // Selection.
    void setAllowsSelection(bool on);
    void selectRow(std::optional<IndexPath> path, bool animated, ScrollPosition position = ScrollPosition::None);
    void deselectRow(IndexPath path, bool animated);
    std::optional<IndexPath> indexPathForSelectedRow() const;

    // Rows whose data source allows it move by a long press and a drag.
    void setReorderingEnabled(bool on);
    // The width of the grip at the trailing end of each movable row (0: none): a drag that starts
    // on it moves its row at once, as a table in editing mode moves rows by their reorder control.
    void setReorderGripWidth(double width);
    // A recogniser of this table's touches that decides which sideways drags are row swipes: with
    // one set, a drag opens a row's actions only once it has recognised, and one it did not take
    // goes on as any drag the table cannot take (to the enclosing scroll view). An open row is
    // dragged on as before.
    void setSwipeGuard(GestureRecognizer* guard);

    // How many cells of each reuse identifier wait off screen for the next rows (4 unless set). A
    // table that leaves the screen and comes back with other rows, as the rows of a card in a list
    // do, keeps as many as it shows, so that it makes none anew.
    void setSparesPerIdentifier(int spares);

    // Counts for tests and the benchmark: cells made since creation, cells alive now.
    int cellsCreated() const;
    int cellsAlive() const;

    void layoutSubviews() override;

protected:
    void contentOffsetChanged() override;
    bool handleTap(QPointF contentPoint) override;
    void touchDown(QPointF contentPoint) override;
    void touchUp() override;
    bool takeOverDrag(Axis axis, QPointF contentPoint) override;
    void customDragMoved(QPointF contentPoint, QPointF translation) override;
    void customDragEnded(QPointF velocity) override;
    void longPress(QPointF contentPoint) override;

private:
    struct Private;
    Private* d_func() const;
    friend struct Private;
};

} // namespace kit
