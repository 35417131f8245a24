#include "chart/view/ViewInteraction.h"

#include "kit/View.h"
#include "kit/gesture/Gestures.h"

void ViewInteraction::addTo(kit::View* view) {
    willMove(view);
    didMove(view);
}

void ViewInteraction::attach(kit::GestureRecognizer* recognizer, kit::View* view) {
    if (recognizer && view) view->addGestureRecognizer(recognizer);
}

void ViewInteraction::detach(kit::GestureRecognizer* recognizer, kit::View* view) {
    if (!recognizer) return;
    if (view) view->removeGestureRecognizer(recognizer);
    // Back in the interaction's hands: the view no longer deletes it.
    recognizer->setParent(nullptr);
}

bool ViewInteraction::recognizesWith(const kit::View* attached, kit::GestureRecognizer* other) {
    if (qobject_cast<kit::PanGestureRecognizer*>(other)) return false;
    return other->view() != attached;
}
