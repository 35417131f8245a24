#include "home/calendar/days/BVCalendarEventViewController.h"

#include "base/progress/BVProgressHUD.h"

BVCalendarEventViewController::BVCalendarEventViewController(QObject* parent)
    : BVPagedListScreen<BVCalendarDayListScreenCore, BVCalendarEventViewModel>(Row::event, parent) {}

BVCalendarEventViewModel::BVCalendarEventViewModel() : BVCalendarEventViewModel(Services::live()) {}

BVCalendarEventViewModel::BVCalendarEventViewModel(Services services) : BVCalendarDayListViewModel(Config::events(), std::move(services)) {}

#include "moc_BVCalendarEventViewController.cpp"
