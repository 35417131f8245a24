#pragma once

#include "kit/list/IndexPath.h"

#include <QRectF>
#include <vector>

namespace kit {

class TableView;
class TableViewDataSource;
class TableViewDelegate;

// Where a table's sections lie, in content coordinates: each section's header, rows and footer,
// from the data source's counts and the delegate's (else the table's) heights. A row of automatic
// height starts at its estimate and keeps the height its cell measures once made.
class TableLayout {
public:
    struct Section {
        int rows = 0;
        double top = 0; // y of the header
        double headerHeight = 0;
        double rowsTop = 0; // y of the first row
        double footerHeight = 0;
        std::vector<double> heights;
        std::vector<double> ys; // relative to rowsTop
        std::vector<char> measured;
        double rowsHeight() const { return ys.empty() ? 0 : ys.back() + heights.back(); }
        double bottom() const { return rowsTop + rowsHeight() + footerHeight; }
    };
    // The table's own heights, for what the delegate leaves open.
    struct Heights {
        double row, estimatedRow, header, footer;
    };
    static constexpr double defaultRowHeight = 44;

    // Reads the counts and heights anew; the sections still need placing.
    void rebuild(TableView* table, TableViewDataSource* dataSource, TableViewDelegate* delegate, const Heights& heights);
    // Places the sections from `from` on, the first of them at `top`; the bottom of the last.
    double place(int from, double top);
    // A measured height for a row of automatic height; true when the row changed (the sections
    // from its own on need placing again).
    bool measure(IndexPath path, double height);
    bool needsMeasuring(IndexPath path) const;

    int sectionCount() const { return int(m_sections.size()); }
    int rowCount(int section) const;
    std::vector<int> rowCounts() const;
    const Section& section(int index) const { return m_sections[size_t(index)]; }
    const std::vector<Section>& sections() const { return m_sections; }
    // Empty for a row that is not there.
    QRectF rowRect(IndexPath path, double width) const;
    // The rows that reach into [top, bottom).
    std::vector<IndexPath> rowsIn(double top, double bottom) const;

private:
    std::vector<Section> m_sections;
};

} // namespace kit
