/*
 * Declares the release list's screen, which adds only a row kind and a view model to its base.
 */
#pragma once

#include "home/calendar/days/BVCalendarDayScreens.h"

class BVCalendarDataViewModel;

class BVCalendarDataViewController : public BVPagedListScreen<BVCalendarDayListScreenCore, BVCalendarDataViewModel> {
    Q_OBJECT
public:
    explicit BVCalendarDataViewController(QObject* parent = nullptr);

protected:
    BVCalendarDayListViewModel& dayViewModel() override;
};
