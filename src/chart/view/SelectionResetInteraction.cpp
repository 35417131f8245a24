#include "chart/view/SelectionResetInteraction.h"

#include "kit/View.h"
#include "kit/gesture/Gestures.h"

SelectionResetInteraction::SelectionResetInteraction(std::function<void()> onReset)
    : m_onReset(std::move(onReset)) {}

void SelectionResetInteraction::willMove(kit::View*) { setView(nullptr); }

void SelectionResetInteraction::didMove(kit::View* to) {
    setView(to);
    if (!to) return;
    for (kit::GestureRecognizer* r : to->gestureRecognizers()) {
        if (!qobject_cast<kit::PanGestureRecognizer*>(r)) continue;
        // The hook may outlive this object: it keeps its own copy of the closure, and the answer
        // the view gave before.
        r->shouldBegin = [onReset = m_onReset, earlier = r->shouldBegin](kit::GestureRecognizer* g) {
            if (onReset) onReset();
            return earlier ? earlier(g) : true;
        };
        return;
    }
}
