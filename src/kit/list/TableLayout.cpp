#include "kit/list/TableLayout.h"

#include "kit/list/TableViewDataSource.h"

#include <algorithm>

namespace kit {

namespace {

// A delegate height below zero asks for automatic sizing, as the table's own height does.
double rowHeight(TableView* table, TableViewDelegate* delegate, IndexPath p, const TableLayout::Heights& heights,
                 bool* automatic) {
    *automatic = false;
    if (delegate)
        if (auto h = delegate->heightForRow(table, p)) {
            if (*h >= 0) return *h;
            *automatic = true;
        }
    if (!*automatic && heights.row >= 0) return heights.row;
    *automatic = true;
    if (delegate)
        if (auto e = delegate->estimatedHeightForRow(table, p); e && *e > 0) return *e;
    return heights.estimatedRow > 0 ? heights.estimatedRow : TableLayout::defaultRowHeight;
}

} // namespace

void TableLayout::rebuild(TableView* table, TableViewDataSource* dataSource, TableViewDelegate* delegate,
                          const Heights& heights) {
    const int n = dataSource ? std::max(0, dataSource->numberOfSections(table)) : 0;
    m_sections.assign(size_t(n), Section{});
    for (int s = 0; s < n; ++s) {
        Section& sec = m_sections[size_t(s)];
        sec.rows = std::max(0, dataSource->numberOfRows(table, s));
        sec.headerHeight = delegate ? delegate->heightForHeader(table, s).value_or(heights.header) : heights.header;
        sec.footerHeight = delegate ? delegate->heightForFooter(table, s).value_or(heights.footer) : heights.footer;
        sec.heights.resize(size_t(sec.rows));
        sec.measured.assign(size_t(sec.rows), 1);
        for (int r = 0; r < sec.rows; ++r) {
            bool automatic = false;
            sec.heights[size_t(r)] = rowHeight(table, delegate, {s, r}, heights, &automatic);
            sec.measured[size_t(r)] = !automatic;
        }
    }
}

double TableLayout::place(int from, double top) {
    double y = top;
    for (size_t s = size_t(from); s < m_sections.size(); ++s) {
        Section& sec = m_sections[s];
        sec.top = y;
        sec.rowsTop = y + sec.headerHeight;
        sec.ys.resize(sec.heights.size());
        double acc = 0;
        for (size_t r = 0; r < sec.heights.size(); ++r) {
            sec.ys[r] = acc;
            acc += sec.heights[r];
        }
        y = sec.bottom();
    }
    return y;
}

bool TableLayout::needsMeasuring(IndexPath p) const { return !m_sections[size_t(p.section)].measured[size_t(p.row)]; }

bool TableLayout::measure(IndexPath p, double height) {
    Section& sec = m_sections[size_t(p.section)];
    sec.measured[size_t(p.row)] = 1;
    if (height <= 0 || height == sec.heights[size_t(p.row)]) return false;
    sec.heights[size_t(p.row)] = height;
    return true;
}

int TableLayout::rowCount(int section) const {
    return section >= 0 && section < sectionCount() ? m_sections[size_t(section)].rows : 0;
}

std::vector<int> TableLayout::rowCounts() const {
    std::vector<int> counts;
    for (const Section& sec : m_sections) counts.push_back(sec.rows);
    return counts;
}

QRectF TableLayout::rowRect(IndexPath p, double width) const {
    if (p.section < 0 || p.section >= sectionCount()) return {};
    const Section& sec = m_sections[size_t(p.section)];
    if (p.row < 0 || p.row >= sec.rows) return {};
    return QRectF(0, sec.rowsTop + sec.ys[size_t(p.row)], width, sec.heights[size_t(p.row)]);
}

std::vector<IndexPath> TableLayout::rowsIn(double top, double bottom) const {
    std::vector<IndexPath> out;
    for (size_t s = 0; s < m_sections.size(); ++s) {
        const Section& sec = m_sections[s];
        if (sec.rows == 0 || sec.rowsTop + sec.rowsHeight() <= top || sec.rowsTop >= bottom) continue;
        const auto it = std::upper_bound(sec.ys.begin(), sec.ys.end(), top - sec.rowsTop);
        int r = std::max(0, int(it - sec.ys.begin()) - 1);
        for (; r < sec.rows && sec.rowsTop + sec.ys[size_t(r)] < bottom; ++r)
            if (sec.rowsTop + sec.ys[size_t(r)] + sec.heights[size_t(r)] > top) out.push_back({int(s), r});
    }
    return out;
}

} // namespace kit
