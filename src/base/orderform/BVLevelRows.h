#pragma once

#include "kit/list/TableView.h"
#include "kit/list/TableViewDataSource.h"

#include <QString>
#include <QStringList>

// The rows of a leverage sheet: one `Cell` per leverage of the sheet's `multis`, filled by the
// sheet's configureCell(cell, row); a tap on a row calls its pickLevel(row). The sheet registers
// `Cell` under `cellIdentifier`.
template <class Sheet, class Cell>
struct BVLevelRows : kit::TableViewDataSource, kit::TableViewDelegate {
    static inline const QString cellIdentifier = QStringLiteral("LevelCell");
    Sheet* sheet = nullptr;

    int numberOfRows(kit::TableView*, int) override { return int(sheet->multis.value_or(QStringList()).size()); }
    kit::TableViewCell* cellForRow(kit::TableView* table, kit::IndexPath path) override {
        auto* cell = static_cast<Cell*>(table->dequeueReusableCell(cellIdentifier, path));
        sheet->configureCell(cell, path.row);
        return cell;
    }
    void didSelectRow(kit::TableView*, kit::IndexPath path) override { sheet->pickLevel(path.row); }
};
