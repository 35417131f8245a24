#pragma once

#include <QPointer>
#include <QRectF>
#include <QString>
#include <functional>
#include <initializer_list>
#include <memory>

class BVRecordFilterBar;
class BVRecordFilterState;
namespace kit {
class Button;
class View;
} // namespace kit

// A record list's open filter panel, at most one: toggling the open panel closes it; toggling
// another closes the open one at once and opens the new one.
class BVRecordFilterSwitch {
public:
    BVRecordFilterSwitch();
    ~BVRecordFilterSwitch();
    BVRecordFilterState* currentState() const { return m_current; }
    // True when `panel` is now open.
    bool toggle(BVRecordFilterState* panel, bool animated);
    // Closes the open panel at once.
    void closeAll();
    // The hook a panel calls as it closes itself (its `hideSelf`): the switch lets it go and
    // `button` of `bar` shows the panel's choice. It does nothing once the switch or either view has gone.
    std::function<void(const QString&)> closer(BVRecordFilterState* panel, BVRecordFilterBar* bar, kit::Button* button);

private:
    QPointer<BVRecordFilterState> m_current;
    std::shared_ptr<int> m_alive;
};

// Lays a filter bar of `barHeight` at the top of `bounds` and each of `below` in the rest.
void layoutUnderFilterBar(const QRectF& bounds, kit::View* bar, double barHeight, std::initializer_list<kit::View*> below);
