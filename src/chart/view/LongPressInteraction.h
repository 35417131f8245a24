#pragma once

#include "chart/view/Binding.h"
#include "chart/view/ViewInteraction.h"
#include "kit/gesture/Gestures.h"

#include <QPointF>

// A finger held still for half a second (10 points of play) on the view it is added to: while it
// presses and moves, its location in that view is written through the binding. Lifting the
// finger, a cancellation or a failure write nothing, so the last position stays.
class LongPressInteraction : public ViewInteraction {
public:
    explicit LongPressInteraction(Binding<QPointF> binding);
    ~LongPressInteraction() override;

    kit::LongPressGestureRecognizer* gesture() const { return m_gesture.data(); }
    const Binding<QPointF>& binding() const { return m_binding; }

protected:
    void willMove(kit::View* to) override;
    void didMove(kit::View* to) override;

private:
    void handleLongPress();

    QPointer<kit::LongPressGestureRecognizer> m_gesture;
    Binding<QPointF> m_binding;
};
