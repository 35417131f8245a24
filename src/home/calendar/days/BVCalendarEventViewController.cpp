/*
 * Sets up the shared day list with event rows and hands its own view model to the base through
 * dayViewModel.
 */
#include "home/calendar/days/BVCalendarEventViewController.h"

#include "base/progress/BVProgressHUD.h"
#include "home/calendar/days/BVCalendarDayViewModels.h"

BVCalendarEventViewController::BVCalendarEventViewController(QObject* parent)
    : BVPagedListScreen<BVCalendarDayListScreenCore, BVCalendarEventViewModel>(Row::event, parent) {}

BVCalendarDayListViewModel& BVCalendarEventViewController::dayViewModel() { return viewModel(); }

#include "moc_BVCalendarEventViewController.cpp"
