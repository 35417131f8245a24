#pragma once

// An open position's detail.
namespace BVPositionDetailScreens {
void registerScreens();
} // namespace BVPositionDetailScreens
