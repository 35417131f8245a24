#include "home/calendar/days/BVCalendarDataViewController.h"

#include "base/progress/BVProgressHUD.h"

BVCalendarDataViewController::BVCalendarDataViewController(QObject* parent)
    : BVPagedListScreen<BVCalendarDayListScreenCore, BVCalendarDataViewModel>(Row::data, parent) {}

BVCalendarDataViewModel::BVCalendarDataViewModel() : BVCalendarDataViewModel(Services::live()) {}

BVCalendarDataViewModel::BVCalendarDataViewModel(Services services) : BVCalendarDayListViewModel(Config::data(), std::move(services)) {}

#include "moc_BVCalendarDataViewController.cpp"
