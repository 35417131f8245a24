#include "chart/view/ZoomInteraction.h"

#include "kit/gesture/Gestures.h"

ZoomInteraction::ZoomInteraction(Handler handler)
    : m_gesture(new kit::PinchGestureRecognizer), m_handler(std::move(handler)) {
    m_gesture->addAction([this](kit::GestureRecognizer*) { handlePinch(); });
    m_gesture->shouldRecognizeSimultaneously = [this](kit::GestureRecognizer*, kit::GestureRecognizer* other) {
        return recognizesWith(view(), other);
    };
}

ZoomInteraction::~ZoomInteraction() {
    detach(m_gesture, view());
    delete m_gesture.data();
}

void ZoomInteraction::willMove(kit::View*) {
    detach(m_gesture, view());
    setView(nullptr);
}

void ZoomInteraction::didMove(kit::View* to) {
    setView(to);
    attach(m_gesture, to);
}

void ZoomInteraction::handlePinch() {
    if (m_handler && m_gesture) m_handler(*m_gesture);
}
