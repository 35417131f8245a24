#pragma once

#include <functional>

namespace kit {

class View;

// Whether an animated push, pop or swipe back is moving the screens of a navigation controller
// that holds `view`; if so `ended` runs once, when that transition ends (another one may have
// begun by then).
bool awaitNavigationTransitionHolding(const View* view, std::function<void()> ended);

} // namespace kit
