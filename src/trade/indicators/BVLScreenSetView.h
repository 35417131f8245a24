#pragma once

#include "kit/View.h"
#include "kit/list/TableViewDataSource.h"
#include "trade/indicators/BVIndicatorParameterEditor.h"

namespace kit {
class Label;
class TableView;
} // namespace kit

// The settings view of one indicator on the panel, over that indicator's editor: one rounded table
// of rows, or for BOLL, MACD and KDJ the number rows beside the line switches.
class BVLScreenSetView : public kit::View, public kit::TableViewDataSource, public kit::TableViewDelegate {
    Q_OBJECT
public:
    explicit BVLScreenSetView(BVIndicatorParameterEditor& editor, QWidget* parent = nullptr);
    ~BVLScreenSetView() override;

    BVIndicatorParameterEditor& editor() const { return m_editor; }
    // The panel of the line switches on two-panel views, else none.
    kit::View* linePanel() const { return m_linePanel; }
    // The table of the rows from `index` on (numbers, then lines on two-panel views).
    kit::TableView* tableForRow(int index) const;
    void reload();

    int numberOfRows(kit::TableView*, int section) override;
    kit::TableViewCell* cellForRow(kit::TableView*, kit::IndexPath path) override;
    std::optional<double> heightForRow(kit::TableView*, kit::IndexPath) override;

protected:
    void layoutSubviews() override;

private:
    int firstRow(kit::TableView* table) const;

    BVIndicatorParameterEditor& m_editor;
    kit::TableView* m_numbers = nullptr;
    kit::TableView* m_lines = nullptr;
    kit::View* m_linePanel = nullptr;  // two-panel views: "指标线" over the line switches
    kit::Label* m_linePanelTitle = nullptr;
    int m_numberCount = 0;
};
