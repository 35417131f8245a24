#pragma once

// The screens and view models of the trade area that the app makes by class name (routes, tabs,
// the class registry), registered once at launch.
namespace BVTradeScreens {
void registerScreens();
} // namespace BVTradeScreens
