/*
 * Ties the shared paged day list to releases by choosing the Row::data rows and handing the core
 * its typed view model.
 */
#include "home/calendar/days/BVCalendarDataViewController.h"

#include "base/progress/BVProgressHUD.h"
#include "home/calendar/days/BVCalendarDayViewModels.h"

BVCalendarDataViewController::BVCalendarDataViewController(QObject* parent)
    : BVPagedListScreen<BVCalendarDayListScreenCore, BVCalendarDataViewModel>(Row::data, parent) {}

BVCalendarDayListViewModel& BVCalendarDataViewController::dayViewModel() { return viewModel(); }

#include "moc_BVCalendarDataViewController.cpp"
