#include "home/calendar/BVCalendarScreens.h"

namespace BVCalendarScreens {

void registerScreens() {}

} // namespace BVCalendarScreens
