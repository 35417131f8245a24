#pragma once

#include "foundation/rules/BVTradeMarginWarning.h"
#include "rx/Fwd.h"

#include <functional>

// The step before an order or a pending order's change whose margin level would be under the warning
// level: the margin sheet asks the user, and the first answer decides.
namespace BVMarginSheetStep {

// Hands `warning`, with its two answers filled in, to `ask` once the answers are listened for, so
// that an answer given at once still counts. The stream gives one element when the user is sure
// and then ends; it ends empty when they cancel. Only the first answer counts.
rx::Observable<rx::Unit> sureAnswer(BVTradeMarginWarning warning, std::function<void(const BVTradeMarginWarning&)> ask);

} // namespace BVMarginSheetStep
