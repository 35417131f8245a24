// The shell's process state, the same before every test: the application host hands "bv://" routes to
// the app's router, as after launch (a test that puts its own handler in is followed by the app's).
#include "kit/app/Application.h"
#include "shell/services/BVAppDelegate.h"
#include "support/TestState.h"

namespace {

const bvtest::StateReset shellState([] { BVAppDelegate::installRouteHandler(kit::Application::shared()); });

} // namespace
