#pragma once

// The market lists' and the watchlist's screens that the app makes by class name.
namespace BVTradeMarketScreens {
void registerScreens();
} // namespace BVTradeMarketScreens
