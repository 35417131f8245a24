#pragma once

namespace kit {
enum class Appearance;
}

// The look a screen asks for after a theme change: none of its own (the system's) while the app
// follows the system ("BVFollowSystem"), else light for the light theme and dark otherwise.
kit::Appearance followedInterfaceStyle();
