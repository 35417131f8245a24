#pragma once

// The close confirmations of one position, a group and all positions (the quick-close sheets the trade settings present by name among them).
namespace BVPositionCloseScreens {
void registerScreens();
} // namespace BVPositionCloseScreens
