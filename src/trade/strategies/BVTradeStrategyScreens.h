#pragma once

namespace BVTradeStrategyScreens {
// Registers the strategy screens by class name and installs the instrument page's strategy section.
void registerScreens();
}
