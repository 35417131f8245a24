#pragma once

#include <QLatin1StringView>

// The names of the screens the shell layer registers, as BVScreenName::name constants; any layer
// that opens one by name includes this. See foundation/BVScreenName.h.
#define BV_SHELL_SCREEN_NAMES(X)                     \
    X(tradePopupChain, "BVTradePopupManager")        \
    X(positionsPopupChain, "BVPositionPopupManager") \
    X(tabBar, "BVTabBarViewController")              \
    X(mePopupChain, "BVMinePopupManager")            \
    X(homePopupChain, "BVHomePopupManager")      \
    X(quoteLog, "BVPingShowViewController")

namespace BVScreenName {

#define BV_SCREEN_NAME_CONSTANT(constant, name) inline constexpr QLatin1StringView constant{name};
BV_SHELL_SCREEN_NAMES(BV_SCREEN_NAME_CONSTANT)
#undef BV_SCREEN_NAME_CONSTANT

} // namespace BVScreenName
