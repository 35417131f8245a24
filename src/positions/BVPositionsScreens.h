#pragma once

// The screens and view models of the positions area that the app makes by class name (routes, tabs,
// the class registry), registered once at launch.
namespace BVPositionsScreens {
void registerScreens();
} // namespace BVPositionsScreens
