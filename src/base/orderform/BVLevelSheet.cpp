#include "base/orderform/BVLevelSheet.h"

#include "base/display/ScreenMetrics.h"
#include "base/orderform/OrderFormStyle.h"
#include "kit/list/TableView.h"
#include "kit/list/TableViewDataSource.h"

#include <algorithm>

namespace {

// Design lengths of the leverage sheet, scaled to the screen width where used.
struct LevelSheetStyle {
    double listTop = 42;  // where the choice sheet's table starts
    double rowHeight = 60;
};
constexpr LevelSheetStyle kLevelSheet{};

} // namespace

struct BVLevelSheet::Rows : kit::TableViewDataSource, kit::TableViewDelegate {
    static inline const QString cellIdentifier = QStringLiteral("LevelCell");
    BVLevelSheet* sheet = nullptr;

    int numberOfRows(kit::TableView*, int) override { return int(sheet->multis.value_or(QStringList()).size()); }
    kit::TableViewCell* cellForRow(kit::TableView* table, kit::IndexPath path) override {
        kit::TableViewCell* cell = table->dequeueReusableCell(cellIdentifier, path);
        sheet->configureRow(cell, path.row);
        return cell;
    }
    void didSelectRow(kit::TableView*, kit::IndexPath path) override { sheet->pickLevel(path.row); }
};

BVLevelSheet::BVLevelSheet() = default;
BVLevelSheet::~BVLevelSheet() = default;

QString BVLevelSheet::leverage(int row) const { return multis.value_or(QStringList()).value(row); }

void BVLevelSheet::pickLevel(int row) {
    if (callBack) callBack(leverage(row));
    dismiss(true);
}

BVPanModalFormHeight BVLevelSheet::longForm() const {
    const qsizetype n = multis ? multis->size() : 1;
    return BVPanModalFormHeight::content(std::min(screenHeight() - statusBarHeight(), scaledToWidth(kLevelSheet.listTop) + scaledToWidth(kLevelSheet.rowHeight) * double(n)));
}

kit::ScrollView* BVLevelSheet::trackedScrollView() const { return m_table; }

void BVLevelSheet::viewDidLoad() {
    m_rows = std::make_unique<Rows>();
    m_rows->sheet = this;
    m_table = OrderFormStyle::buildChoiceSheet(view(), QStringLiteral("选择杠杆"), m_rows.get(), m_rows.get());
    m_table->setRowHeight(scaledToWidth(kLevelSheet.rowHeight));
    registerCell(m_table, Rows::cellIdentifier);
}

void BVLevelSheet::reloadRows() { m_table->reloadData(); }

#include "moc_BVLevelSheet.cpp"
