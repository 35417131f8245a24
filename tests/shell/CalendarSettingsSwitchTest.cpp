// The system settings sheet's calendar switch: it shows the calendar permission and sets it.
#include "kit/control/Switch.h"
#include "kit/controller/Window.h"
#include "shell/ui/BVSystemSettingsViewController.h"
#include "support/Taps.h"
#include "sys/CalendarStore.h"

#include <gtest/gtest.h>

TEST(CalendarSettingsSwitch, ShowsAndSetsTheCalendarPermission) {
    using Access = sys::CalendarStore::Access;
    sys::CalendarStore::setAccess(Access::granted);
    kit::Window window;
    auto* sheet = new BVSystemSettingsViewController;
    window.setRootViewController(sheet);
    window.makeKeyAndVisible();
    window.layoutIfNeeded();
    ASSERT_NE(sheet->calendarSwitch(), nullptr);
    EXPECT_TRUE(sheet->calendarSwitch()->isOn());
    // A tap on the switch flips it and sets the permission each way.
    bvtest::tapOn(&window, sheet->calendarSwitch());
    EXPECT_FALSE(sheet->calendarSwitch()->isOn());
    EXPECT_EQ(sys::CalendarStore::access(), Access::denied);
    bvtest::tapOn(&window, sheet->calendarSwitch());
    EXPECT_TRUE(sheet->calendarSwitch()->isOn());
    EXPECT_EQ(sys::CalendarStore::access(), Access::granted);
}
