#pragma once

#include <QStringList>
#include <functional>

namespace kit { class ViewController; }
class BaseViewController;

// Where the password and binding screens go back to.
namespace BVBindingNavigation {

// The screen a back navigation lands on, as an index into a stack of `count` screens: with a
// credential, past the step that produced it (two below the top) when more than two screens are
// stacked; otherwise the one below. -1 for a stack of one.
int backTarget(int count, bool hasCredential);
// The bar's back arrow: pops to the back target, animated; nothing once the screen is no longer
// on top.
void goBack(kit::ViewController* screen, bool hasCredential);
// Installs the back rule on the screen's swipe; `hasCredential` is asked each time. With a
// credential the screen pops itself, past the credential step without animation, in place of the
// swipe; a second swipe while the first is handled does nothing.
void installBackRule(BaseViewController* screen, std::function<bool()> hasCredential);

// The screen a finished binding returns to: the lowest security centre, withdrawal-methods screen or
// instrument page of the stack (by class name), or -1.
int originIndex(const QStringList& classNames);
// Pops to that screen, animated; nothing without one.
void returnToOrigin(kit::ViewController* screen);

} // namespace BVBindingNavigation
