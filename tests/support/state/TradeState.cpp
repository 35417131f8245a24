// The trade layer's process state, the same before every test: no order's opened message claimed yet, so
// that a test's order numbers (a simulator numbers its orders from the first) show their card.
#include "support/TestState.h"
#include "trade/order/BVOrderPlacedHandler.h"

namespace {

const bvtest::StateReset tradeState([] { BVOrderPlacedHandler::forgetClaims(); });

} // namespace
