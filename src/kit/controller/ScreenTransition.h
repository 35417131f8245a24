#pragma once

#include <functional>

namespace kit {

class View;

// Whether an animated push, pop or swipe back is moving the screens of a navigation controller
// that holds `view`; if so `ended` runs once, when that transition ends (another one may have
// begun by then).
bool awaitNavigationTransitionHolding(const View* view, std::function<void()> ended);

// Whether an animated presentation or dismissal is moving the presented screen that holds `view`
// (it slides up or down, or fades); if so `ended` runs once, when that transition ends.
bool awaitPresentationTransitionHolding(const View* view, std::function<void()> ended);

} // namespace kit
