#pragma once

// Registers the messages, announcements and notification settings by class name.
namespace BVMessageScreens {
void registerScreens();
}
