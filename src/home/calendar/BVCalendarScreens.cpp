#include "home/calendar/BVCalendarScreens.h"

#include "base/share/BVCalendarShareV2ViewController.h"
#include "foundation/BVScreenName.h"
#include "foundation/routing/BVRouteScreens.h"
#include "home/calendar/BVCalendarDetailViewController.h"
#include "home/calendar/BVCalendarEconomyViewController.h"
#include "home/calendar/BVCalendarFeaturedViewController.h"
#include "home/calendar/BVCalendarPermissionsViewController.h"
#include "home/calendar/BVHomeCalendarSheetView.h"
#include "home/calendar/BVHomeCalendarViewController.h"

namespace BVCalendarScreens {

void registerScreens() {
    BVRouteScreens::registerScreen(BVScreenName::homeCalendarList, [] { return new BVHomeCalendarViewController; });
    BVRouteScreens::registerScreen(BVScreenName::calendarEconomy, [] { return new BVCalendarEconomyViewController; });
    BVRouteScreens::registerScreen(BVScreenName::calendarDateSheet, [] { return new BVHomeCalendarSheetView; });
    BVRouteScreens::registerScreen(BVScreenName::calendarPermissions, [] { return new BVCalendarPermissionsViewController; });
    BVRouteScreens::registerScreen(BVScreenName::calendarDetail, [] { return new BVCalendarDetailViewController; });
    BVRouteScreens::registerScreen(BVScreenName::calendarSharePoster, [] { return new BVCalendarShareV2ViewController; });
}

} // namespace BVCalendarScreens
