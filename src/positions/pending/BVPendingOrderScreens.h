#pragma once

// The pending orders and one pending order.
namespace BVPendingOrderScreens {
void registerScreens();
} // namespace BVPendingOrderScreens
