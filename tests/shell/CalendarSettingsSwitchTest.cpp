// The system settings sheet's calendar switch: it shows the calendar permission and sets it.
#include "kit/control/Switch.h"
#include "shell/ui/BVSystemSettingsViewController.h"
#include "sys/CalendarStore.h"

#include <gtest/gtest.h>

TEST(CalendarSettingsSwitch, ShowsAndSetsTheCalendarPermission) {
    using Access = sys::CalendarStore::Access;
    sys::CalendarStore::setAccess(Access::granted);
    BVSystemSettingsViewController sheet;
    sheet.view();
    ASSERT_NE(sheet.calendarSwitch(), nullptr);
    EXPECT_TRUE(sheet.calendarSwitch()->isOn());
    // As a flip by the user does: the new state, then the change.
    sheet.calendarSwitch()->setOn(false);
    sheet.calendarSwitch()->sendActions(kit::ControlEvent::ValueChanged);
    EXPECT_EQ(sys::CalendarStore::access(), Access::denied);
    sheet.calendarSwitch()->setOn(true);
    sheet.calendarSwitch()->sendActions(kit::ControlEvent::ValueChanged);
    EXPECT_EQ(sys::CalendarStore::access(), Access::granted);
}
