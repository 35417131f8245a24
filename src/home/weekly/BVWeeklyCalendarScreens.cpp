#include "home/weekly/BVWeeklyCalendarScreens.h"

#include "foundation/BVScreenName.h"
#include "foundation/routing/BVRouteScreens.h"
#include "home/weekly/BVEconomicEventsForiPadViewController.h"
#include "home/weekly/BVEconomicEventsViewController.h"

namespace BVWeeklyCalendarScreens {

void registerScreens() {
    BVRouteScreens::registerScreen(BVScreenName::economicEvents, [] { return new BVEconomicEventsViewController; });
    BVRouteScreens::registerScreen(BVScreenName::economicEventsForTablet, [] { return new BVEconomicEventsForiPadViewController; });
}

} // namespace BVWeeklyCalendarScreens
