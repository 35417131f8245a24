#include "home/calendar/BVCalendarEventViewController.h"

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

BVCalendarEventViewController::BVCalendarEventViewController(QObject* parent)
    : BVPagedListScreen<BVCalendarDayListScreenCore, BVCalendarEventViewModel>(Row::event, parent) {}

BVCalendarEventViewModel::BVCalendarEventViewModel() : BVCalendarDayListViewModel(Config::events(), Services::live()) {}

#include "moc_BVCalendarEventViewController.cpp"
