#pragma once

// The screens and view models of the home area that the app makes by class name (routes, tabs,
// the class registry), registered once at launch.
namespace BVHomeScreens {
void registerScreens();
} // namespace BVHomeScreens
