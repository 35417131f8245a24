/*
 * Binds the shared paged day list to release rows, through Row::data for the screen and
 * Config::data() for its view model; paging and loading stay in the base classes. The default view
 * model delegates with the live services, so both ways of creating one pass through the same
 * constructor, which takes over the services it is given.
 */
#include "home/calendar/BVCalendarDataViewController.h"

#include "base/BVHasDisposeBag.h"
#include "base/BVLoading.h"
#include "base/BVProgressHUD.h"
#include "base/BaseNavigationBar.h"
#include "base/ScreenMetrics.h"
#include "foundation/GlobalPicker.h"
#include "foundation/device/BVClock.h"
#include "foundation/routing/BVURLNavigator.h"
#include "home/calendar/BVCalendarDayCells.h"
#include "home/calendar/BVCalendarManager.h"
#include "kit/collection/CollectionView.h"
#include "kit/collection/CollectionViewFlowLayout.h"
#include "kit/controller/NavigationController.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/theme/Theme.h"
#include "rx/Rx.h"

#include <QPointer>
#include <QUrl>

BVCalendarDataViewController::BVCalendarDataViewController(QObject* parent)
    : BVPagedListScreen<BVCalendarDayListScreenCore, BVCalendarDataViewModel>(Row::data, parent) {}

BVCalendarDataViewModel::BVCalendarDataViewModel() : BVCalendarDataViewModel(Services::live()) {}

BVCalendarDataViewModel::BVCalendarDataViewModel(Services services) : BVCalendarDayListViewModel(Config::data(), std::move(services)) {}

#include "moc_BVCalendarDataViewController.cpp"
