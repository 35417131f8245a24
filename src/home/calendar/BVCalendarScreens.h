#pragma once

// Registers the economic calendar pages and the event detail by class name.
namespace BVCalendarScreens {
void registerScreens();
}
