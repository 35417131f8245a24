#pragma once

// The position history and one closed position.
namespace BVPositionHistoryScreens {
void registerScreens();
} // namespace BVPositionHistoryScreens
