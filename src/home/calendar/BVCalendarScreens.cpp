#include "home/calendar/BVCalendarScreens.h"

#include "base/share/BVCalendarShareV2ViewController.h"
#include "foundation/routing/BVRouteScreens.h"
#include "foundation/screens/BVHomeScreenNames.h"
#include "home/calendar/BVCalendarDetailViewController.h"
#include "home/calendar/featured/BVCalendarEconomyViewController.h"
#include "home/calendar/featured/BVCalendarFeaturedViewController.h"
#include "home/calendar/reminders/BVCalendarPermissionsViewController.h"
#include "home/calendar/BVHomeCalendarSheetView.h"
#include "home/calendar/BVHomeCalendarViewController.h"

namespace BVCalendarScreens {

void registerScreens() {
    BVRouteScreens::add<BVHomeCalendarViewController>(BVScreenName::homeCalendarList);
    BVRouteScreens::add<BVCalendarEconomyViewController>(BVScreenName::calendarEconomy);
    BVRouteScreens::add<BVHomeCalendarSheetView>(BVScreenName::calendarDateSheet);
    BVRouteScreens::add<BVCalendarPermissionsViewController>(BVScreenName::calendarPermissions);
    BVRouteScreens::add<BVCalendarDetailViewController>(BVScreenName::calendarDetail);
    BVRouteScreens::add<BVCalendarShareV2ViewController>(BVScreenName::calendarSharePoster);
}

} // namespace BVCalendarScreens
