#pragma once

// The instrument page's screens, registered by class name at launch.
namespace BVTradeInstrumentScreens {
void registerScreens();
} // namespace BVTradeInstrumentScreens
