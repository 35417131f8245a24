#pragma once

#include "home/calendar/days/BVCalendarDayScreens.h"

// The day view model of the calendar tab's data page.
class BVCalendarDataViewModel : public BVCalendarDayListViewModel {
public:
    BVCalendarDataViewModel();
    explicit BVCalendarDataViewModel(Services services);
};

class BVCalendarDataViewController : public BVPagedListScreen<BVCalendarDayListScreenCore, BVCalendarDataViewModel> {
    Q_OBJECT
public:
    explicit BVCalendarDataViewController(QObject* parent = nullptr);

protected:
    BVCalendarDayListViewModel& dayViewModel() override { return viewModel(); }
};
