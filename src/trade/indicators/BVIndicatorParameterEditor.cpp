/*
 * Keeps three copies of an indicator's rows: loaded, working and default. Edits and restores touch
 * only the working copy, hasChanges() compares it with the loaded one, and save() writes it out.
 */
#include "trade/indicators/BVIndicatorParameterEditor.h"

#include "base/progress/BVProgressHUD.h"
#include "chart/settings/BVChartIndicatorManage.h"
#include "sys/Localization.h"
#include "sys/NotificationCenter.h"
#include "trade/keys/BVTradeNotificationNames.h"

#include <algorithm>

BVIndicatorParameterEditor::BVIndicatorParameterEditor(BVIndicator indicator, BVChartIndicatorManage& store)
    : m_indicator(indicator), m_store(&store) {
    m_oldRows = BVIndicatorTable::storedRows(indicator, *m_store);
    m_rows = m_oldRows;
    m_defaultRows = BVIndicatorTable::restoreRows(indicator);
}

void BVIndicatorParameterEditor::setValue(int index, const QString& value) {
    if (index >= 0 && index < m_rows.size()) m_rows[index].value = value;
}

void BVIndicatorParameterEditor::setOpen(int index, bool isOpen) {
    if (index >= 0 && index < m_rows.size()) m_rows[index].isOpen = isOpen;
}

bool BVIndicatorParameterEditor::hasChanges() const {
    // Compares only the rows both lists have, so the index stays valid if the restored rows differ
    // in number: 3 against 2 compares two.
    const qsizetype n = std::min(m_rows.size(), m_oldRows.size());
    for (qsizetype i = 0; i < n; ++i)
        if (m_rows[i].differsFrom(m_oldRows[i])) return true;
    return false;
}

void BVIndicatorParameterEditor::restoreDefaults() { m_rows = m_defaultRows; }

// The loaded rows are not refreshed, so hasChanges() still compares with the values from
// construction after a save.
void BVIndicatorParameterEditor::save() { BVIndicatorTable::saveRows(m_indicator, m_rows, *m_store); }

namespace BVIndicatorSaving {

void announceSaved() {
    BVProgressHUD::show(0, sys::localized(QStringLiteral("保存成功")));
    sys::NotificationCenter::defaultCenter().post(BVNotificationName::indicatorChangeParameter);
}

} // namespace BVIndicatorSaving
