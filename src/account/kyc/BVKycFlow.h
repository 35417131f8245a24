#pragma once

namespace kit {
class Button;
class ViewController;
} // namespace kit

// Leaving the verification steps: when they run in the sign-in stack (its first screen is the
// sign-in screen), the whole presented stack closes; otherwise the stack goes back to its root.
namespace BVKycFlow {
void leave(kit::ViewController* screen, bool animated = true);
// The screen pushed by a route on the selected tab once the steps are left.
void leaveThenOpen(kit::ViewController* screen, const char* route);
// The customer-service button of the steps' navigation bars: "nav_service" in the text colour at
// 0.8; a tap opens customer service from the screen's navigation stack. The screen places it.
kit::Button* makeServiceButton(kit::ViewController* screen);
} // namespace BVKycFlow
