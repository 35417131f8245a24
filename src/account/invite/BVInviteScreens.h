#pragma once

// Registers the invite rewards screens: invite page, poster, members by class name.
namespace BVInviteScreens {
void registerScreens();
}
