/*
 * Answers the sheet's questions by asking the top screen afresh each time, so a push or pop
 * changes the answers with nothing cached here. The relayout delegate is owned by this object and
 * installed for its whole life.
 */
#include "base/sheet/BVPanModalNavigationController.h"

#include "base/sheet/BVPanSheetRelayout.h"

BVPanModalNavigationController::BVPanModalNavigationController(kit::ViewController* root, QObject* parent)
    : kit::NavigationController(root, parent), m_relayout(std::make_unique<BVPanSheetRelayout>()) {
    setDelegate(m_relayout.get());
}

// Members are destroyed before the base class, so the base must let go of the delegate while it
// still exists.
BVPanModalNavigationController::~BVPanModalNavigationController() { setDelegate(nullptr); }

// Null when the stack is empty or its top screen does not adopt the contract; every caller handles
// that.
BVPanModalPresentable* BVPanModalNavigationController::top() const {
    return dynamic_cast<BVPanModalPresentable*>(topViewController());
}

kit::ScrollView* BVPanModalNavigationController::trackedScrollView() const {
    auto* p = top();
    return p ? p->trackedScrollView() : nullptr;
}
double BVPanModalNavigationController::topCornerRadius() const {
    auto* p = top();
    // The qualified name calls the base default directly; a plain call would dispatch back here
    // and recurse without end.
    return p ? p->topCornerRadius() : BVPanModalPresentable::topCornerRadius();
}
double BVPanModalNavigationController::topMargin() const {
    auto* p = top();
    return p ? p->topMargin() : BVPanModalPresentable::topMargin();
}
BVPanModalState BVPanModalNavigationController::initialState() const {
    auto* p = top();
    return p ? p->initialState() : BVPanModalPresentable::initialState();
}
BVPanModalFormHeight BVPanModalNavigationController::longForm() const {
    auto* p = top();
    // The base declares longForm without a default, so the fallback is chosen here.
    return p ? p->longForm() : BVPanModalFormHeight::full();
}
BVPanModalFormHeight BVPanModalNavigationController::shortForm() const {
    auto* p = top();
    return p ? p->shortForm() : longForm();
}
bool BVPanModalNavigationController::canHandlePan(kit::PanGestureRecognizer* pan) const {
    auto* p = top();
    return p ? p->canHandlePan(pan) : BVPanModalPresentable::canHandlePan(pan);
}
bool BVPanModalNavigationController::anchorsAtLongForm() const {
    auto* p = top();
    return p ? p->anchorsAtLongForm() : BVPanModalPresentable::anchorsAtLongForm();
}
bool BVPanModalNavigationController::showsIndicator() const {
    auto* p = top();
    return p ? p->showsIndicator() : BVPanModalPresentable::showsIndicator();
}

#include "moc_BVPanModalNavigationController.cpp"
