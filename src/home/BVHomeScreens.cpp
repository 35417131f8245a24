#include "home/BVHomeScreens.h"

#include "home/calendar/BVCalendarScreens.h"
#include "home/home/BVHomePageScreens.h"
#include "home/messages/BVMessageScreens.h"
#include "home/news/BVNewsScreens.h"
#include "home/weekly/BVWeeklyCalendarScreens.h"

namespace BVHomeScreens {

void registerScreens() {
    BVHomePageScreens::registerScreens();
    BVCalendarScreens::registerScreens();
    BVWeeklyCalendarScreens::registerScreens();
    BVNewsScreens::registerScreens();
    BVMessageScreens::registerScreens();
}

} // namespace BVHomeScreens
