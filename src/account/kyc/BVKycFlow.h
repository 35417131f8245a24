#pragma once

namespace kit {
class ViewController;
}

// Leaving the verification steps: when they run in the sign-in stack (its first screen is the
// sign-in screen), the whole presented stack closes; otherwise the stack goes back to its root.
namespace BVKycFlow {
void leave(kit::ViewController* screen, bool animated = true);
// The screen pushed by a route on the selected tab once the steps are left.
void leaveThenOpen(kit::ViewController* screen, const char* route);
} // namespace BVKycFlow
