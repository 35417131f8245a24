/*
 * Supplies the defaults that depend on the live view, its window and the tracked scroll view.
 */
#include "base/sheet/BVPanModalPresentable.h"

#include "kit/controller/ViewController.h"
#include "kit/scroll/ScrollView.h"
#include "kit/controller/Window.h"

double BVPanModalPresentable::windowBottomInset(const kit::View* v) {
    const kit::View* root = v ? const_cast<kit::View*>(v)->rootView() : nullptr;
    if (auto* w = qobject_cast<const kit::Window*>(root)) return w->safeAreaInsets().bottom;
    // A view that is not in a window yet borrows the key window's inset.
    if (auto* key = kit::Window::keyWindow()) return key->safeAreaInsets().bottom;
    return 0;
}

kit::View* BVPanModalPresentable::panModalView() const {
    // Finds the controller beside this base in the adopting object; an adopter that is no
    // controller gets null.
    auto* vc = dynamic_cast<const kit::ViewController*>(this);
    return vc ? vc->viewIfLoaded() : nullptr;
}

kit::Insets BVPanModalPresentable::verticalIndicatorInsets() const {
    kit::Insets i;
    i.top = roundsTopCorners() ? topCornerRadius() : 0;
    i.bottom = windowBottomInset(panModalView());
    return i;
}

bool BVPanModalPresentable::scrollsContentWhenAnchored() const {
    kit::ScrollView* sv = trackedScrollView();
    if (!sv || !sv->superview() || !qobject_cast<kit::Window*>(sv->rootView())) return false;
    // Laid out first so that the sizes compared are current. With a frame of 600 and an inset of
    // 34, content of 580 scrolls and 566 does not.
    sv->layoutIfNeeded();
    return sv->contentSize().height() > sv->frame().height() - windowBottomInset(panModalView());
}
