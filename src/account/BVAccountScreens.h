#pragma once

// The screens and view models of the account area that the app makes by class name (routes, tabs,
// the class registry), registered once at launch.
namespace BVAccountScreens {
void registerScreens();
} // namespace BVAccountScreens
