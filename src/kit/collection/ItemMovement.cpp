/*
 * Maps between the paths shown during a drag and those of the data source, which stays unchanged
 * until the drag ends.
 */
#include "kit/collection/ItemMovement.h"

namespace kit {

void ItemMovement::begin(IndexPath origin, QPointF point) {
    m_origin = origin;
    m_at = origin;
    m_point = point;
}

// Needs an active movement, and a target accepted by canMoveTo() keeps the counts valid.
void ItemMovement::moveTo(IndexPath at, std::vector<int>& counts) {
    --counts[size_t(m_at->section)];
    ++counts[size_t(at.section)];
    m_at = at;
}

void ItemMovement::end() {
    m_origin.reset();
    m_at.reset();
}

bool ItemMovement::canMoveTo(IndexPath p, const std::vector<int>& counts) const {
    // Another section takes one more item than it shows; the item's own section keeps its count.
    return p != *m_at && p.section >= 0 && p.section < int(counts.size()) && p.row >= 0 &&
           p.row < counts[size_t(p.section)] + (p.section == m_at->section ? 0 : 1);
}

// Removes the item from its shown place, then reopens its original gap. With origin row 1 shown at
// row 3, shown row 2 stays 2 in the first step and becomes model row 3 in the second.
IndexPath ItemMovement::toModel(IndexPath p) const {
    if (!m_at) return p;
    if (p == *m_at) return *m_origin;
    if (p.section == m_at->section && p.row > m_at->row) --p.row;
    if (p.section == m_origin->section && p.row >= m_origin->row) ++p.row;
    return p;
}

// The reverse order: model row 3 closes up to 2, which lies before row 3 and stays.
IndexPath ItemMovement::toPresented(IndexPath m, IndexPath at) const {
    if (!m_origin) return m;
    if (m == *m_origin) return at;
    if (m.section == m_origin->section && m.row > m_origin->row) --m.row;
    if (m.section == at.section && m.row >= at.row) ++m.row;
    return m;
}

} // namespace kit
