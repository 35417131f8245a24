#pragma once

#include "home/calendar/days/BVCalendarDayListViewModel.h"

// The day view model of the calendar tab's data page.
class BVCalendarDataViewModel : public BVCalendarDayListViewModel {
public:
    BVCalendarDataViewModel();
    explicit BVCalendarDataViewModel(Services services);
};

// The day view model of the calendar tab's events page.
class BVCalendarEventViewModel : public BVCalendarDayListViewModel {
public:
    BVCalendarEventViewModel();
    explicit BVCalendarEventViewModel(Services services);
};

// The day view model of the calendar tab's holidays page.
class BVCalendarHolidayViewModel : public BVCalendarDayListViewModel {
public:
    BVCalendarHolidayViewModel();
    explicit BVCalendarHolidayViewModel(Services services);
};
