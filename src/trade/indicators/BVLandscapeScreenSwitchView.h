/*
 * Declares a list view that is the data source and delegate of its own table. Row taps and outside
 * calls to pick take the same path: the key changes, the table reloads, and the owner is told.
 */
#pragma once

#include "kit/View.h"
#include "kit/list/TableViewDataSource.h"

#include <functional>

namespace kit {
class TableView;
}

// The indicator list at the panel's leading side: both groups in the stored order, the picked one
// highlighted; it follows "kLineIndicatorSettUpdate" and keeps its pick.
class BVLandscapeScreenSwitchView : public kit::View, public kit::TableViewDataSource, public kit::TableViewDelegate {
    Q_OBJECT
public:
    explicit BVLandscapeScreenSwitchView(QWidget* parent = nullptr);
    ~BVLandscapeScreenSwitchView() override;

    // Runs on each pick, also one made from code, but not for the starting pick set in the
    // constructor. May be left empty.
    std::function<void(const QString& key)> indicatorDidSelect;
    // Empty until something is picked if the stored order had no first name at construction.
    const QString& selectKey() const { return m_selectKey; }
    const QList<QStringList>& list() const { return m_list; }
    void pick(const QString& key);
    kit::TableView* showTableView() const { return m_showTableView; }

    int numberOfSections(kit::TableView*) override;
    int numberOfRows(kit::TableView*, int section) override;
    kit::TableViewCell* cellForRow(kit::TableView*, kit::IndexPath path) override;
    std::optional<double> heightForRow(kit::TableView*, kit::IndexPath) override;
    std::optional<double> heightForHeader(kit::TableView*, int) override;
    std::optional<double> heightForFooter(kit::TableView*, int) override;
    kit::View* viewForHeader(kit::TableView*, int section) override;
    void didSelectRow(kit::TableView*, kit::IndexPath path) override;

private:
    // Outer index is the table section, inner index the row.
    QList<QStringList> m_list;
    QString m_selectKey;
    kit::TableView* m_showTableView;
};
