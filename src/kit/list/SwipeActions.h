#pragma once

#include "kit/list/IndexPath.h"
#include "kit/list/TableViewDataSource.h"

#include <QPointer>
#include <QPointF>
#include <optional>
#include <vector>

namespace kit {

class TableView;
class View;

// The trailing actions of a table row, revealed by a horizontal drag: the row slides aside over
// its buttons, stays open or shuts when let go, and a tap runs one of them or closes the row. One
// row is open at a time.
class SwipeActions {
public:
    explicit SwipeActions(TableView* table);
    ~SwipeActions();
    SwipeActions(const SwipeActions&) = delete;
    SwipeActions& operator=(const SwipeActions&) = delete;

    // The open (or opening) row.
    std::optional<IndexPath> row() const { return m_row; }
    // Starts revealing `actions` beside `row`; false when there are none.
    bool open(IndexPath row, std::vector<ContextualAction> actions);
    // A new drag on the open row goes on from where it is.
    void resume() { m_dragStart = m_offset; }
    void drag(double translationX);
    // Stays open when flung or dragged past half the buttons' width, else shuts. When the first
    // action allows a full swipe, a row dragged past 60% of its width runs that action instead.
    void release(double velocityX);
    // Runs the action at `index` as a tap on its button would.
    void perform(int index);
    // A tap while a row is open: on a button it runs that action, anywhere else it closes the row.
    void tap(QPointF contentPoint);
    void close();
    // Keeps the buttons above the rows that the table lays out anew.
    void raise();

private:
    void place(double offset);
    bool fullSwipeAllowed() const;
    double fullSwipeDistance() const;

    TableView* m_table;
    std::optional<IndexPath> m_row;
    std::vector<ContextualAction> m_actions;
    QPointer<View> m_buttons;
    double m_offset = 0, m_dragStart = 0;
};

} // namespace kit
