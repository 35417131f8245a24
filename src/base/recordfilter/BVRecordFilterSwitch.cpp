#include "base/recordfilter/BVRecordFilterSwitch.h"

#include "base/recordfilter/BVRecordFilterPanel.h"

bool BVRecordFilterSwitch::toggle(BVRecordFilterPanel* panel, bool animated) {
    if (m_current && m_current->name() == panel->name()) {
        m_current->hide(animated);
        m_current = nullptr;
        return false;
    }
    if (m_current) m_current->hide(false);
    m_current = panel;
    panel->show(animated);
    return true;
}

void BVRecordFilterSwitch::closeAll() {
    if (m_current) m_current->hide(false);
    m_current = nullptr;
}
