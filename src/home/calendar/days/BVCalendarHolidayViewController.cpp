#include "home/calendar/days/BVCalendarHolidayViewController.h"

#include "base/progress/BVProgressHUD.h"

BVCalendarHolidayViewController::BVCalendarHolidayViewController(QObject* parent)
    : BVPagedListScreen<BVCalendarDayListScreenCore, BVCalendarHolidayViewModel>(Row::holiday, parent) {}

BVCalendarHolidayViewModel::BVCalendarHolidayViewModel() : BVCalendarHolidayViewModel(Services::live()) {}

BVCalendarHolidayViewModel::BVCalendarHolidayViewModel(Services services) : BVCalendarDayListViewModel(Config::holidays(), std::move(services)) {}

#include "moc_BVCalendarHolidayViewController.cpp"
