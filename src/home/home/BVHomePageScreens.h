#pragma once

// Registers the home tab and its sheets by class name.
namespace BVHomePageScreens {
void registerScreens();
}
