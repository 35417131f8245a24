#include "kit/list/RowReordering.h"

#include "kit/list/TableView.h"
#include "kit/list/TableViewCell.h"
#include "kit/list/TableViewDataSource.h"

namespace kit {

void RowReordering::begin(IndexPath row) {
    m_from = row;
    m_to = row;
    if (TableViewCell* cell = m_table->cellForRow(row)) m_table->bringSubviewToFront(cell);
}

void RowReordering::drag(QPointF p, QPointF translation) {
    TableViewCell* held = m_table->cellForRow(*m_from);
    if (!held) return;
    const QRectF home = m_table->rectForRow(*m_from);
    held->setPresentationFrame(home.translated(0, translation.y()));
    if (const auto proposed = m_table->indexPathForRow(QPointF(m_table->frame().width() / 2, p.y()))) {
        TableViewDelegate* delegate = m_table->tableDelegate();
        const std::optional<IndexPath> target = delegate ? delegate->targetForMove(m_table, *m_from, *proposed) : proposed;
        if (target && target->section == m_from->section) m_to = target;
    }
    const double h = home.height();
    for (const IndexPath& path : m_table->indexPathsForVisibleRows()) {
        if (path == *m_from) continue;
        double dy = 0;
        if (path.section == m_from->section && m_to) {
            if (m_from->row < path.row && path.row <= m_to->row) dy = -h;
            if (m_to->row <= path.row && path.row < m_from->row) dy = h;
        }
        TableViewCell* cell = m_table->cellForRow(path);
        if (dy != 0) cell->setPresentationFrame(m_table->rectForRow(path).translated(0, dy));
        else cell->clearPresentationFrame();
    }
}

std::optional<std::pair<IndexPath, IndexPath>> RowReordering::end() {
    const IndexPath from = *m_from, to = m_to.value_or(from);
    m_from.reset();
    m_to.reset();
    for (TableViewCell* cell : m_table->visibleCells()) cell->clearPresentationFrame();
    if (from == to) return std::nullopt;
    return std::pair{from, to};
}

} // namespace kit
