#pragma once

// The positions tab.
namespace BVPositionsTabScreens {
void registerScreens();
} // namespace BVPositionsTabScreens
