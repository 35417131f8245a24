/*
 * Connects the featured list to its view model and to navigation. The presenter draws the sections
 * and reports taps and scrolling through callbacks, which hold the controller weakly. The first
 * load and later reloads share one merged trigger.
 */
#include "home/calendar/BVCalendarFeaturedViewController.h"

#include "base/model/BVHasDisposeBag.h"
#include "base/navbar/BaseNavigationBar.h"
#include "foundation/GlobalPicker.h"
#include "foundation/routing/BVURLNavigator.h"
#include "home/calendar/BVCalendarDayScreens.h"
#include "home/calendar/BVCalendarDetailViewController.h"
#include "home/calendar/BVCalendarEconomyViewController.h"
#include "kit/collection/CollectionView.h"
#include "kit/controller/NavigationController.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/theme/Theme.h"
#include "rx/Rx.h"

#include <QPointer>

BVCalendarFeaturedViewController::BVCalendarFeaturedViewController(QObject* parent)
    : BVBaseCollectionController<BVCalendarFeaturedViewModel>(parent) {}
BVCalendarFeaturedViewController::~BVCalendarFeaturedViewController() = default;

void BVCalendarFeaturedViewController::setupUI() {
    xNavBar()->setHidden(true);
    setRefreshFooter(nullptr);
    kit::CollectionView* list = collectionView();
    // viewDidLoad() uses the presenter without a null check right after the base call, so it has
    // to be created here, during the base class's setup.
    m_presenter = std::make_unique<BVCalendarFeaturedPresenter>(list);
    view()->addSubview(list);
    list->makeConstraints([](kit::ConstraintMaker& make) { make.edges().equalToSuperview(); });
}

void BVCalendarFeaturedViewController::viewDidLoad() {
    BVBaseCollectionController<BVCalendarFeaturedViewModel>::viewDidLoad();
    kit::themeBackgroundColor(view(), GlobalPicker::themeBackgroundPage());
    rx::DisposeBag& bag = objectDisposeBag(this);
    QPointer<BVCalendarFeaturedViewController> weak(this);
    m_presenter->onOpen = [weak](const QString& id) {
        if (weak) appNavigator().open(calendarDetailRoute(id), weak->navigationController());
    };
    m_presenter->onMore = [weak](const BVCalendarEconomyModel& economy) {
        // Without a navigation controller there is nowhere to push, so no list is created.
        if (!weak || !weak->navigationController()) return;
        auto* list = new BVCalendarEconomyViewController;
        // Both fields are filled before the push, so that they are in place when the list loads.
        list->countryCode = economy.countryCode;
        list->currencyName = economy.countryName;
        weak->navigationController()->pushViewController(list, true);
    };
    m_presenter->onScroll = [weak](kit::ScrollView* scroll) {
        // The scroll callback is optional; calling it unset would throw.
        if (weak && weak->listViewDidScrollCallback) weak->listViewDidScrollCallback(scroll);
    };
    rx::PublishSubject<rx::Unit> getData;
    BVCalendarFeaturedViewModel& vm = viewModel();
    bag.insert(vm.transform({rx::merge(getData.asObservable(), reloadTrigger.asObservable())})
                   .list.drive([weak](const QList<BVCalendarFeaturedSectionModel>& sections) {
                       if (weak) weak->m_presenter->setSections(sections);
                   }));
    // Sent after the subscription above, because the subject does not replay a trigger to late
    // subscribers.
    getData.onNext(rx::Unit{});
}

#include "moc_BVCalendarFeaturedViewController.cpp"
