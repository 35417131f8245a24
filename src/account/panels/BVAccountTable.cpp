#include "account/panels/BVAccountTable.h"

#include "foundation/palette/SurfaceColors.h"
#include "kit/list/TableView.h"
#include "kit/list/TableViewDataSource.h"
#include "kit/theme/Theme.h"

kit::TableView* makeAccountTable(kit::TableViewDataSource* dataSource, kit::TableViewDelegate* delegate) {
    auto* table = new kit::TableView(kit::TableStyle::Grouped);
    kit::themeBackgroundColor(table, GlobalPicker::themeBackgroundPage());
    table->setSeparatorsVisible(false);
    table->setDataSource(dataSource);
    table->setTableDelegate(delegate);
    return table;
}

void detachAccountTable(kit::TableView* table) {
    if (!table) return;
    table->setDataSource(nullptr);
    table->setTableDelegate(nullptr);
}
