#pragma once

#include "kit/list/IndexPath.h"

#include <QPointF>
#include <optional>
#include <utility>

namespace kit {

class TableView;

// A table row moved by a long press and a drag within its section: the held row follows the
// finger and the rows between its place and the finger's make room. The data source hears of the
// move once, when the finger lifts.
class RowReordering {
public:
    explicit RowReordering(TableView* table) : m_table(table) {}

    // The row being moved, in its place before the move.
    std::optional<IndexPath> held() const { return m_from; }
    void begin(IndexPath row);
    void drag(QPointF contentPoint, QPointF translation);
    // Every row back in its place; the move, when the row left its place.
    std::optional<std::pair<IndexPath, IndexPath>> end();

private:
    TableView* m_table;
    std::optional<IndexPath> m_from, m_to;
};

} // namespace kit
