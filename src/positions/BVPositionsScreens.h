#pragma once

// The layer's one list of areas: each area registers the screens the app makes by class name (routes,
// tabs, the class registry), once at launch.
namespace BVPositionsScreens {
void registerScreens();
} // namespace BVPositionsScreens
