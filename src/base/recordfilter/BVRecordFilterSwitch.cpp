/*
 * Keeps track of the one open panel of a record list. toggle() opens, switches or closes, and
 * closer() makes the callback through which a panel closes itself and has its bar reset.
 */
#include "base/recordfilter/BVRecordFilterSwitch.h"

#include "base/recordfilter/BVRecordFilterBar.h"
#include "base/recordfilter/BVRecordFilterState.h"
#include "kit/control/Button.h"

#include <algorithm>

BVRecordFilterSwitch::BVRecordFilterSwitch() : m_alive(std::make_shared<int>()) {}

BVRecordFilterSwitch::~BVRecordFilterSwitch() = default;

bool BVRecordFilterSwitch::toggle(BVRecordFilterState* panel, bool animated) {
    // Panels are compared by name, so those sharing a switch need different names; two with the
    // same name count as one.
    if (m_current && m_current->name() == panel->name()) {
        m_current->hide(animated);
        m_current = nullptr;
        return false;
    }
    // The old panel goes without animation, so its didHide() has run before the new one appears.
    if (m_current) m_current->hide(false);
    m_current = panel;
    panel->show(animated);
    return true;
}

void BVRecordFilterSwitch::closeAll() {
    if (m_current) m_current->hide(false);
    m_current = nullptr;
}

std::function<void(const QString&)> BVRecordFilterSwitch::closer(BVRecordFilterState* panel, BVRecordFilterBar* bar, kit::Button* button) {
    std::weak_ptr<int> alive = m_alive;
    QPointer<BVRecordFilterState> guardedPanel(panel);
    QPointer<BVRecordFilterBar> guardedBar(bar);
    QPointer<kit::Button> guardedButton(button);
    return [this, alive, guardedPanel, guardedBar, guardedButton](const QString& title) {
        // The token is checked before toggle() touches `this`, because the callback may be kept
        // longer than the switch.
        if (alive.expired() || !guardedPanel || !guardedBar) return;
        toggle(guardedPanel, true);
        if (guardedButton) guardedBar->panelClosed(guardedButton, title);
    };
}

void layoutUnderFilterBar(const QRectF& bounds, kit::View* bar, double barHeight, std::initializer_list<kit::View*> below) {
    bar->setFrame({0, 0, bounds.width(), barHeight});
    // A bar 44 high in bounds of 600 leaves the views below it 556, starting at 44; a bar taller
    // than the bounds leaves them 0.
    const QRectF rest{0, barHeight, bounds.width(), std::max(0.0, bounds.height() - barHeight)};
    for (kit::View* view : below)
        if (view) view->setFrame(rest);
}
