#pragma once

#include "home/calendar/days/BVCalendarDayScreens.h"

// The day view model of the calendar tab's events page.
class BVCalendarEventViewModel : public BVCalendarDayListViewModel {
public:
    BVCalendarEventViewModel();
    explicit BVCalendarEventViewModel(Services services);
};

class BVCalendarEventViewController : public BVPagedListScreen<BVCalendarDayListScreenCore, BVCalendarEventViewModel> {
    Q_OBJECT
public:
    explicit BVCalendarEventViewController(QObject* parent = nullptr);

protected:
    BVCalendarDayListViewModel& dayViewModel() override { return viewModel(); }
};
