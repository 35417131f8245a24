#pragma once

// The order form's screen, by its class name, and the user stream's order notices.
namespace BVTradeOrderFormScreens {
void registerScreens();
}
