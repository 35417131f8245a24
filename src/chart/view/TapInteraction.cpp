#include "chart/view/TapInteraction.h"

#include "kit/gesture/Gestures.h"

TapInteraction::TapInteraction(Handler handler) : m_handler(std::move(handler)) {}

TapInteraction::~TapInteraction() {
    detach(m_gesture, view());
    delete m_gesture.data();
}

void TapInteraction::willMove(kit::View*) {
    detach(m_gesture, view());
    setView(nullptr);
}

void TapInteraction::didMove(kit::View* to) {
    setView(to);
    if (!to) return;
    if (!m_gesture) {
        m_gesture = new kit::TapGestureRecognizer;
        m_gesture->addAction([this](kit::GestureRecognizer*) { handleTap(); });
    }
    attach(m_gesture, to);
}

void TapInteraction::handleTap() {
    kit::View* v = view();
    if (v && m_handler) m_handler(m_gesture->location(v));
}
