// The base layer's process state, the same before every test: no device facts read yet, so that they
// come from the test's own key window; no loading claim or notice left on the overlay.
#include "base/progress/BVProgressHUD.h"
#include "base/display/ScreenMetrics.h"
#include "support/TestState.h"

namespace {

const bvtest::StateReset baseState([] {
    forgetDeviceFacts();
    BVProgressHUD::hide();
});

} // namespace
