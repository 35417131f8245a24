#pragma once

#include "kit/View.h"
#include "support/TestSupport.h"

namespace bvtest {

// A tap on the middle of `view` (in `target`, the window the finger is on) where the user sees it:
// the view's tree is laid out first, so that a view whose layout is still waiting to run (as on a
// slow machine) is tapped where it will be painted, not where it stood before.
inline void tapOn(QWidget* target, kit::View* view) {
    view->layoutIfNeeded();
    tap(target, view->convertRect(view->bounds(), nullptr).center());
}

} // namespace bvtest
