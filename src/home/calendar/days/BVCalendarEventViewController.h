/*
 * Declares the events page: the shared day list paired with the event view model.
 */
#pragma once

#include "home/calendar/days/BVCalendarDayScreens.h"

class BVCalendarEventViewModel;

class BVCalendarEventViewController : public BVPagedListScreen<BVCalendarDayListScreenCore, BVCalendarEventViewModel> {
    Q_OBJECT
public:
    explicit BVCalendarEventViewController(QObject* parent = nullptr);

protected:
    BVCalendarDayListViewModel& dayViewModel() override;
};
