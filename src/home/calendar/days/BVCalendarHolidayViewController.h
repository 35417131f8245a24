/*
 * Declares the holidays page: the shared day list paired with the holiday view model.
 */
#pragma once

#include "home/calendar/days/BVCalendarDayScreens.h"

class BVCalendarHolidayViewModel;

class BVCalendarHolidayViewController : public BVPagedListScreen<BVCalendarDayListScreenCore, BVCalendarHolidayViewModel> {
    Q_OBJECT
public:
    explicit BVCalendarHolidayViewController(QObject* parent = nullptr);

protected:
    BVCalendarDayListViewModel& dayViewModel() override;
};
