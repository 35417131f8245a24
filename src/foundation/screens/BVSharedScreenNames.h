#pragma once

#include <QLatin1StringView>

// The names of the screens the shared layer registers, as BVScreenName::name constants; any layer
// that opens one by name includes this. See foundation/BVScreenName.h.
#define BV_SHARED_SCREEN_NAMES(X)                     \
    X(tradeBalanceSelect, "BVTradeBalanceSelectView")

namespace BVScreenName {

#define BV_SCREEN_NAME_CONSTANT(constant, name) inline constexpr QLatin1StringView constant{name};
BV_SHARED_SCREEN_NAMES(BV_SCREEN_NAME_CONSTANT)
#undef BV_SCREEN_NAME_CONSTANT

} // namespace BVScreenName
