#include "home/weekly/BVWeeklyCalendarScreens.h"

namespace BVWeeklyCalendarScreens {

void registerScreens() {}

} // namespace BVWeeklyCalendarScreens
