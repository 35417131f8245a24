/*
 * Registers two controller types with BVRouteScreens, each under its own name from BVScreenName;
 * neither can be found by name until registerScreens() has run.
 */
#include "home/weekly/BVWeeklyCalendarScreens.h"

#include "foundation/routing/BVRouteScreens.h"
#include "foundation/screens/BVHomeScreenNames.h"
#include "home/weekly/BVEconomicEventsForiPadViewController.h"
#include "home/weekly/BVEconomicEventsViewController.h"

namespace BVWeeklyCalendarScreens {

void registerScreens() {
    BVRouteScreens::add<BVEconomicEventsViewController>(BVScreenName::economicEvents);
    BVRouteScreens::add<BVEconomicEventsForiPadViewController>(BVScreenName::economicEventsForTablet);
}

} // namespace BVWeeklyCalendarScreens
