#pragma once

// The general settings screens and sheets, registered by name at launch.
namespace BVSettingsScreens {
void registerScreens();
} // namespace BVSettingsScreens
