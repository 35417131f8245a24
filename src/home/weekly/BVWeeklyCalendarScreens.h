#pragma once

// Registers the weekly calendar by class name.
namespace BVWeeklyCalendarScreens {
void registerScreens();
}
