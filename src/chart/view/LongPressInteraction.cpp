/*
 * Reports where a long press is on the hosting view: the recognizer follows the interaction from
 * view to view, and its action writes the location through the binding.
 */
#include "chart/view/LongPressInteraction.h"

#include "kit/gesture/Gestures.h"

LongPressInteraction::LongPressInteraction(Binding<QPointF> binding)
    : m_gesture(new kit::LongPressGestureRecognizer), m_binding(std::move(binding)) {
    m_gesture->addAction([this](kit::GestureRecognizer*) { handleLongPress(); });
    m_gesture->shouldRecognizeSimultaneously = [this](kit::GestureRecognizer*, kit::GestureRecognizer* other) {
        return recognizesWith(view(), other);
    };
}

LongPressInteraction::~LongPressInteraction() {
    detach(m_gesture, view());
    delete m_gesture.data();
}

void LongPressInteraction::willMove(kit::View*) {
    // Detaching needs the old view, so it comes before the view is cleared.
    detach(m_gesture, view());
    setView(nullptr);
}

void LongPressInteraction::didMove(kit::View* to) {
    setView(to);
    attach(m_gesture, to);
}

void LongPressInteraction::handleLongPress() {
    kit::View* v = view();
    // The guarded pointer turns null if the recognizer is deleted elsewhere.
    if (!v || !m_gesture) return;
    const auto state = m_gesture->state();
    if (state == kit::GestureRecognizer::State::Began || state == kit::GestureRecognizer::State::Changed)
        m_binding.set(m_gesture->location(v));
}
