#include "home/calendar/BVCalendarHolidayViewController.h"

#include "base/progress/BVProgressHUD.h"

BVCalendarHolidayViewController::BVCalendarHolidayViewController(QObject* parent)
    : BVPagedListScreen<BVCalendarDayListScreenCore, BVCalendarHolidayViewModel>(Row::holiday, parent) {}

BVCalendarHolidayViewModel::BVCalendarHolidayViewModel() : BVCalendarDayListViewModel(Config::holidays(), Services::live()) {}

#include "moc_BVCalendarHolidayViewController.cpp"
