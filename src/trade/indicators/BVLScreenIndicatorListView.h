#pragma once

#include "kit/View.h"
#include "kit/list/TableViewDataSource.h"
#include "trade/indicators/BVIndicatorOrderModel.h"

namespace kit {
class TableView;
}

// One list of the display page: a group's indicators with their switches, ordered by dragging.
class BVLScreenIndicatorListView : public kit::View, public kit::TableViewDataSource, public kit::TableViewDelegate {
    Q_OBJECT
public:
    BVLScreenIndicatorListView(BVIndicatorOrderModel& model, int group, QWidget* parent = nullptr);
    ~BVLScreenIndicatorListView() override;
    void reloadList();
    kit::TableView* showTableView() const { return m_showTableView; }
    // "MainDisplayCell" for the main-chart list, "SecondaryDisplayCell" for the sub-chart one.
    QString reuseIdentifier() const;

    int numberOfRows(kit::TableView*, int section) override;
    kit::TableViewCell* cellForRow(kit::TableView*, kit::IndexPath path) override;
    bool canMoveRow(kit::TableView*, kit::IndexPath) override { return true; }
    void moveRow(kit::TableView*, kit::IndexPath from, kit::IndexPath to) override;
    std::optional<double> heightForRow(kit::TableView*, kit::IndexPath) override;

private:
    BVIndicatorOrderModel& m_model;
    int m_group;
    kit::TableView* m_showTableView;
};
