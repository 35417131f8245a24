#pragma once

#include <QPointer>
#include <QRectF>
#include <QString>
#include <functional>
#include <map>
#include <unordered_map>
#include <vector>

namespace kit {

class TableLayout;
class TableView;
class TableViewDelegate;
class TableViewHeaderFooterView;
class View;
enum class TableStyle;

// The section headers and footers a table shows: asked of its delegate when a section comes into
// view, hidden when it leaves, and waiting by reuse identifier for the next section.
class SectionViews {
public:
    void registerFactory(const QString& identifier, std::function<TableViewHeaderFooterView*()> make);
    // A waiting view prepared for reuse, else a new one; nullptr when none is registered.
    TableViewHeaderFooterView* dequeue(const QString& identifier);

    // Places the views of the sections that reach into `visible` (the content shown); a plain
    // table keeps the header of the section under way at the top.
    void layout(TableView* table, TableViewDelegate* delegate, const TableLayout& layout, TableStyle style,
                const QRectF& visible);
    View* header(int section) const;
    // Hides every view; the delegate is asked again when the sections next show.
    void clear();

private:
    using Shown = std::map<int, QPointer<View>>;
    View* viewFor(TableView* table, TableViewDelegate* delegate, int section, bool header);
    void drop(Shown& shown, int section);

    std::unordered_map<QString, std::function<TableViewHeaderFooterView*()>> m_factories;
    std::unordered_map<QString, std::vector<TableViewHeaderFooterView*>> m_waiting;
    Shown m_headers, m_footers;
};

} // namespace kit
