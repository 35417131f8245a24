/*
 * Shows the releases of one economy as a list of cards under the navigation bar. A presenter owns
 * the list's content, and this controller connects it to the view model's output and to
 * navigation. The country code and title are read while the view loads, so both have to be set
 * before that. Loading starts only after the outputs have their subscribers.
 */
#include "home/calendar/featured/BVCalendarEconomyViewController.h"

#include "base/model/ActivityIndicator.h"
#include "base/progress/BVLoading.h"
#include "base/navbar/BaseNavigationBar.h"
#include "foundation/routing/BVURLNavigator.h"
#include "home/calendar/days/BVCalendarDayScreens.h"
#include "home/calendar/BVCalendarDetailViewController.h"
#include "kit/collection/CollectionView.h"
#include "kit/controller/NavigationController.h"
#include "kit/layout/ConstraintMaker.h"
#include "foundation/palette/SurfaceColors.h"

BVCalendarEconomyViewController::BVCalendarEconomyViewController(QObject* parent)
    : BVBaseCollectionController<BVCalendarEconomyViewModel>(parent) {}
BVCalendarEconomyViewController::~BVCalendarEconomyViewController() = default;

// viewDidLoad uses m_presenter straight after its base call, so the presenter has to be made here,
// by the end of that call.
void BVCalendarEconomyViewController::setupUI() {
    kit::CollectionView* list = collectionView();
    m_presenter = std::make_unique<BVCalendarFeaturedPresenter>(list);
    m_presenter->separateCards = true;
    view()->addSubview(list);
    list->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().trailing().bottom().equalToSuperview();
        make.top().equalTo(xNavBar()->anchors().bottom());
    });
}

void BVCalendarEconomyViewController::viewDidLoad() {
    BVBaseCollectionController<BVCalendarEconomyViewModel>::viewDidLoad();
    kit::themeBackgroundColor(view(), GlobalPicker::themeBackgroundPage());
    setTitle(currencyName);
    rx::DisposeBag& bag = objectDisposeBag(this);
    // The callbacks below can be called after the controller is gone; the QPointer is then null
    // and they do nothing.
    QPointer<BVCalendarEconomyViewController> weak(this);
    m_presenter->onOpen = [weak](const QString& id) {
        if (weak) appNavigator().open(calendarDetailRoute(id), weak->navigationController());
    };
    m_presenter->makePreview = [](const QString& id) -> kit::ViewController* {
        auto* detail = new BVCalendarDetailViewController;
        detail->id = id;
        return detail;
    };
    // A publish subject does not replay, so an event sent before anyone subscribes is lost. That
    // is why the first onNext stands at the end, after both subscriptions.
    rx::PublishSubject<rx::Unit> getData;
    BVCalendarEconomyViewModel& vm = viewModel();
    bag.insert(vm.transform({countryCode, reloadTrigger.asObservable(), getData.asObservable()})
                   .list.drive([weak](const QList<BVCalendarFeaturedHotModel>& list) {
                       if (!weak) return;
                       BVCalendarFeaturedSectionModel section;
                       for (const BVCalendarFeaturedHotModel& record : list) section.items.append(record);
                       // Each emission replaces the whole content with one section, so the list
                       // received must hold every card to be shown, not just the newly loaded
                       // ones.
                       weak->m_presenter->setSections({section});
                   }));
    bag.insert(vm.hudLoading.asDriver().drive([weak](bool loading) {
        if (weak) BVLoading::loadingBinder(weak->view(), loading);
    }));
    getData.onNext(rx::Unit{});
}

#include "moc_BVCalendarEconomyViewController.cpp"
