/*
 * Lets a navigation stack act as a single sheet by answering for its screens. Scrolling answers
 * come from the top screen, the two dismissal answers from all the sheet screens together, and the
 * other answers from the topmost sheet screen, which may lie beneath a plain one. With no sheet
 * screen, those fall to a static Defaults object and notifications are dropped. Screens are looked
 * up at each call, so a push or pop changes the answers at once, but a presentation controller
 * keeps the heights it computed until its refreshLayout runs.
 */
#include "base/sheet/BVPanNavigationController.h"

#include "base/sheet/BVPanSheetRelayout.h"

namespace {

// The answers of a stack without any sheet screen.
struct Defaults : BVPanModalPresentable {
    // Only these two questions are answered here; the others keep the answers built into
    // BVPanModalPresentable.
    kit::View* panModalView() const override { return nullptr; }
    BVPanModalFormHeight longForm() const override { return BVPanModalFormHeight::full(); }
};

const BVPanModalPresentable& defaults() {
    // Built on first use and shared by every stack.
    static const Defaults d;
    return d;
}

} // namespace

BVPanNavigationController::BVPanNavigationController(kit::ViewController* root, QObject* parent)
    : kit::NavigationController(root, parent), m_relayout(std::make_unique<BVPanSheetRelayout>()) {
    // The base class gets a plain pointer; the object belongs to m_relayout.
    setDelegate(m_relayout.get());
}

// Members are destroyed before the base class, so the delegate is cleared while m_relayout still
// exists; otherwise the base would be left pointing at a deleted object.
BVPanNavigationController::~BVPanNavigationController() { setDelegate(nullptr); }

BVPanModalPresentable* BVPanNavigationController::topPresentable() const {
    // Kept in a local so that both iterators belong to the same list. With sheet screens A and B
    // under a plain screen C this finds B, while topAdopter gives null.
    const auto stack = viewControllers();
    for (auto it = stack.rbegin(); it != stack.rend(); ++it)
        if (auto* p = dynamic_cast<BVPanModalPresentable*>(*it)) return p;
    return nullptr;
}

BVPanModalPresentable* BVPanNavigationController::topAdopter() const {
    return dynamic_cast<BVPanModalPresentable*>(topViewController());
}

// The top screen alone answers about scrolling.
kit::ScrollView* BVPanNavigationController::trackedScrollView() const {
    auto* p = topAdopter();
    return p ? p->trackedScrollView() : nullptr;
}
bool BVPanNavigationController::allowsScrolling() const {
    auto* p = topAdopter();
    return p ? p->allowsScrolling() : true;
}
// For a plain top screen the indicator is kept clear of the corners it is shown under: a topmost
// sheet screen rounded at 12 gives a top inset of 12, square corners give 0, and a stack with no
// sheet screen gives 20.
kit::Insets BVPanNavigationController::verticalIndicatorInsets() const {
    if (auto* p = topAdopter()) return p->verticalIndicatorInsets();
    kit::Insets i;
    auto* top = topPresentable();
    i.top = !top ? 20 : top->roundsTopCorners() ? top->topCornerRadius() : 0;
    // viewIfLoaded keeps this question from loading the view early.
    i.bottom = windowBottomInset(viewIfLoaded());
    return i;
}
bool BVPanNavigationController::showsVerticalIndicator() const {
    auto* p = topAdopter();
    return p ? p->showsVerticalIndicator() : true;
}
bool BVPanNavigationController::insetsScrollContentForSafeArea() const {
    auto* p = topAdopter();
    return p ? p->insetsScrollContentForSafeArea() : true;
}
// The fallback is false, unlike the other yes-or-no scrolling answers: under a plain top screen
// isSheetAnchored then stays false as long as the pan is accepted.
bool BVPanNavigationController::scrollsContentWhenAnchored() const {
    auto* p = topAdopter();
    return p ? p->scrollsContentWhenAnchored() : false;
}

// Dismissing needs every sheet screen's consent.
bool BVPanNavigationController::allowsTapToDismiss() const {
    // A single refusal is enough, even from a screen covered by others. Plain screens have no say,
    // and a stack without sheet screens allows it.
    for (auto* vc : viewControllers())
        if (auto* p = dynamic_cast<BVPanModalPresentable*>(vc); p && !p->allowsTapToDismiss()) return false;
    return true;
}
// Asked apart from the tap, so a screen can refuse the drag and still allow a tap on the backdrop,
// or the other way round.
bool BVPanNavigationController::allowsDragToDismiss() const {
    for (auto* vc : viewControllers())
        if (auto* p = dynamic_cast<BVPanModalPresentable*>(vc); p && !p->allowsDragToDismiss()) return false;
    return true;
}

// Everything else comes from the topmost sheet screen.
#define BV_FORWARD(type, name, params, args)                                                                        \
    type BVPanNavigationController::name params const {                                                            \
        const BVPanModalPresentable* p = topPresentable();                                                         \
        return (p ? *p : defaults()).name args;                                                                    \
    }
// Params and args are passed with their own parentheses, which lets one macro serve questions with
// and without an argument. As each answer is looked up separately, heights, margin and corners
// match one another only while the stack stays the same between the calls. A plain screen on top
// leaves the canTransition veto with the sheet screen beneath it.
BV_FORWARD(double, topMargin, (), ())
BV_FORWARD(BVPanModalFormHeight, shortForm, (), ())
BV_FORWARD(BVPanModalFormHeight, mediumForm, (), ())
BV_FORWARD(BVPanModalFormHeight, longForm, (), ())
BV_FORWARD(BVPanModalState, initialState, (), ())
BV_FORWARD(std::optional<double>, preferredContentWidth, (), ())
BV_FORWARD(double, springDamping, (), ())
BV_FORWARD(double, transitionDuration, (), ())
BV_FORWARD(double, dismissalDuration, (), ())
BV_FORWARD(bool, forwardsAppearanceCallbacks, (), ())
BV_FORWARD(BVPanModalBackgroundConfig, backgroundConfig, (), ())
BV_FORWARD(bool, anchorsAtLongForm, (), ())
BV_FORWARD(bool, allowsDragBelowShortForm, (), ())
BV_FORWARD(double, snapVelocityThreshold, (), ())
BV_FORWARD(bool, acceptsTouches, (), ())
BV_FORWARD(bool, playsPresentationHaptic, (), ())
BV_FORWARD(bool, allowsDragWithKeyboard, (), ())
BV_FORWARD(bool, avoidsKeyboard, (), ())
BV_FORWARD(double, keyboardSpacing, (), ())
BV_FORWARD(bool, roundsTopCorners, (), ())
BV_FORWARD(double, topCornerRadius, (), ())
BV_FORWARD(BVPanModalShadow, shadow, (), ())
BV_FORWARD(bool, showsIndicator, (), ())
BV_FORWARD(kit::View*, customIndicator, (), ())
BV_FORWARD(bool, canHandlePan, (kit::PanGestureRecognizer * pan), (pan))
BV_FORWARD(bool, prioritizesPan, (kit::PanGestureRecognizer * pan), (pan))
BV_FORWARD(bool, canTransition, (BVPanModalState s), (s))
#undef BV_FORWARD

// The notifications go to the topmost sheet screen; without one nothing happens.
#define BV_NOTIFY(name, params, args)                                                                               \
    void BVPanNavigationController::name params {                                                                  \
        if (BVPanModalPresentable* p = topPresentable()) p->name args;                                             \
    }
BV_NOTIFY(panWillMove, (kit::PanGestureRecognizer * pan), (pan))
BV_NOTIFY(panDidUpdate, (kit::PanGestureRecognizer * pan), (pan))
BV_NOTIFY(panWillEnd, (kit::PanGestureRecognizer * pan), (pan))
BV_NOTIFY(dragBelowShortForm, (kit::PanGestureRecognizer * pan, double progress), (pan, progress))
BV_NOTIFY(stateWillChange, (BVPanModalState s), (s))
BV_NOTIFY(stateDidChange, (BVPanModalState s), (s))
BV_NOTIFY(sheetWillPresent, (), ())
BV_NOTIFY(sheetTransitionDidFinish, (), ())
BV_NOTIFY(sheetDidLayoutForPresentation, (), ())
BV_NOTIFY(sheetWillDismiss, (), ())
BV_NOTIFY(sheetDidDismiss, (), ())
#undef BV_NOTIFY

#include "moc_BVPanNavigationController.cpp"
