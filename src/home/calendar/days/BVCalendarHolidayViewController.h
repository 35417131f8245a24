#pragma once

#include "home/calendar/days/BVCalendarDayScreens.h"

// The day view model of the calendar tab's holidays page.
class BVCalendarHolidayViewModel : public BVCalendarDayListViewModel {
public:
    BVCalendarHolidayViewModel();
    explicit BVCalendarHolidayViewModel(Services services);
};

class BVCalendarHolidayViewController : public BVPagedListScreen<BVCalendarDayListScreenCore, BVCalendarHolidayViewModel> {
    Q_OBJECT
public:
    explicit BVCalendarHolidayViewController(QObject* parent = nullptr);

protected:
    BVCalendarDayListViewModel& dayViewModel() override { return viewModel(); }
};
