/*
 * Registers three trade screens under their route names, each with a factory that builds the
 * controller only when it is called.
 */
#include "trade/market/BVTradeMarketScreens.h"

#include "foundation/BVRouteScreens.h"
#include "trade/market/BVTradeViewController.h"
#include "trade/watchlist/BVTradeAddViewController.h"
#include "trade/watchlist/BVTradeEditViewController.h"

namespace BVTradeMarketScreens {

void registerScreens() {
    // Every call of a factory returns a new controller without a parent, so no state carries over
    // between openings.
    BVRouteScreens::registerScreen(QStringLiteral("BVTradeViewController"), [] { return new BVTradeViewController; });
    BVRouteScreens::registerScreen(QStringLiteral("BVTradeAddViewController"), [] { return new BVTradeAddViewController; });
    BVRouteScreens::registerScreen(QStringLiteral("BVTradeEditViewController"), [] { return new BVTradeEditViewController; });
}

} // namespace BVTradeMarketScreens
