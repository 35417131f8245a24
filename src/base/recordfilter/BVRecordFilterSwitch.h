#pragma once

#include <QPointer>

class BVRecordFilterPanel;

// A record list's open filter panel, at most one: toggling the open panel closes it; toggling
// another closes the open one at once and opens the new one.
class BVRecordFilterSwitch {
public:
    BVRecordFilterPanel* currentState() const { return m_current; }
    // True when `panel` is now open.
    bool toggle(BVRecordFilterPanel* panel, bool animated);
    // Closes the open panel at once.
    void closeAll();

private:
    QPointer<BVRecordFilterPanel> m_current;
};
