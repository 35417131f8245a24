/*
 * Sets up the shared day list with holiday rows and hands its own view model to the base through
 * dayViewModel.
 */
#include "home/calendar/days/BVCalendarHolidayViewController.h"

#include "base/progress/BVProgressHUD.h"
#include "home/calendar/days/BVCalendarDayViewModels.h"

BVCalendarHolidayViewController::BVCalendarHolidayViewController(QObject* parent)
    : BVPagedListScreen<BVCalendarDayListScreenCore, BVCalendarHolidayViewModel>(Row::holiday, parent) {}

BVCalendarDayListViewModel& BVCalendarHolidayViewController::dayViewModel() { return viewModel(); }

#include "moc_BVCalendarHolidayViewController.cpp"
