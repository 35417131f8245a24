#pragma once

// An instrument's positions and pending orders.
namespace BVTradeNumbersScreens {
void registerScreens();
} // namespace BVTradeNumbersScreens
