/*
 * Sets up the event list by pairing the event row with a view model on the events configuration
 * and live services.
 */
#include "home/calendar/BVCalendarEventViewController.h"

#include "base/progress/BVProgressHUD.h"

BVCalendarEventViewController::BVCalendarEventViewController(QObject* parent)
    : BVPagedListScreen<BVCalendarDayListScreenCore, BVCalendarEventViewModel>(Row::event, parent) {}

BVCalendarEventViewModel::BVCalendarEventViewModel() : BVCalendarDayListViewModel(Config::events(), Services::live()) {}

#include "moc_BVCalendarEventViewController.cpp"
