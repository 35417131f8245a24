#pragma once

#include "trade/indicators/BVIndicatorTable.h"

#include <QList>

class BVChartIndicatorManage;

// The parameters of one indicator while a settings screen edits them: the rows as loaded from the
// store (never changed), the working rows the fields write into, and the indicator's restore
// values. Nothing reaches the store before save().
class BVIndicatorParameterEditor {
public:
    // Reads the indicator's rows from `store`, which must outlive the editor.
    BVIndicatorParameterEditor(BVIndicator indicator, BVChartIndicatorManage& store);

    BVIndicator indicator() const { return m_indicator; }
    const BVIndicatorInfo& info() const { return BVIndicatorTable::info(m_indicator); }
    const QList<BVIndicatorRow>& rows() const { return m_rows; }

    // Row messages; an index outside the rows changes nothing.
    void setValue(int index, const QString& value);
    void setOpen(int index, bool isOpen);

    // A value or a switch differs from what was loaded; colours never count.
    bool hasChanges() const;
    // The working rows become the restore values; nothing is stored.
    void restoreDefaults();
    // Writes the working rows to the settings store and the parameter store.
    void save();

private:
    BVIndicator m_indicator;
    BVChartIndicatorManage* m_store;
    QList<BVIndicatorRow> m_oldRows, m_rows, m_defaultRows;
};

namespace BVIndicatorSaving {
// After one or more saves: the toast "保存成功" and one "indicatorChangeParameter", on which the
// charts read the store again.
void announceSaved();
} // namespace BVIndicatorSaving
