/*
 * Wires the featured page together: the view model's sections go to the presenter, and the
 * presenter's taps become navigation. setupUI creates the presenter, which viewDidLoad uses right
 * after the base class's viewDidLoad, so it has to exist by then. Loading and error states drive
 * an overlay and an error view, whose retry button feeds the view model's reload trigger. The
 * first load is fired last, once the subscriptions are in place.
 */
#include "home/calendar/featured/BVCalendarFeaturedViewController.h"

#include "base/model/ActivityIndicator.h"
#include "base/model/BVHasDisposeBag.h"
#include "base/alert/BVErrorView.h"
#include "base/display/ScreenMetrics.h"
#include "base/navbar/BaseNavigationBar.h"
#include "base/progress/BVLoading.h"
#include "foundation/routing/BVURLNavigator.h"
#include "home/calendar/days/BVCalendarDayScreens.h"
#include "home/calendar/BVCalendarDetailViewController.h"
#include "home/calendar/featured/BVCalendarEconomyViewController.h"
#include "home/calendar/featured/BVCalendarFeaturedViewModel.h"
#include "kit/collection/CollectionView.h"
#include "kit/control/Button.h"
#include "kit/controller/NavigationController.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/theme/Theme.h"
#include "rx/Rx.h"
#include "rx/SharingScheduler.h"
#include "base/model/ErrorTracker.h"
#include "foundation/palette/SurfaceColors.h"

#include <QDebug>
#include <QPointer>

namespace {
// Retries of the error view: one each half second, the latest.
constexpr int kFeaturedRetryThrottleMs = 500;
} // namespace

BVCalendarFeaturedViewController::BVCalendarFeaturedViewController(QObject* parent)
    : BVBaseCollectionController<BVCalendarFeaturedViewModel>(parent) {}
BVCalendarFeaturedViewController::~BVCalendarFeaturedViewController() = default;

void BVCalendarFeaturedViewController::setupUI() {
    // The page hides its own bar and lets the list fill the whole view, so anything that must
    // clear a bar is offset by hand, as the error view is.
    xNavBar()->setHidden(true);
    // The answer comes as a single page, so there is nothing for a load-more footer to fetch.
    setRefreshFooter(nullptr);
    kit::CollectionView* list = collectionView();
    m_presenter = std::make_unique<BVCalendarFeaturedPresenter>(list);
    view()->addSubview(list);
    list->makeConstraints([](kit::ConstraintMaker& make) { make.edges().equalToSuperview(); });
}

void BVCalendarFeaturedViewController::viewDidLoad() {
    BVBaseCollectionController<BVCalendarFeaturedViewModel>::viewDidLoad();
    kit::themeBackgroundColor(view(), GlobalPicker::themeBackgroundPage());
    rx::DisposeBag& bag = objectDisposeBag(this);
    // The callbacks and subscriptions hold this weak pointer and test it before use, so a call
    // that arrives after the controller is gone does nothing.
    QPointer<BVCalendarFeaturedViewController> weak(this);
    m_presenter->onOpen = [weak](const QString& id) {
        if (weak) appNavigator().open(calendarDetailRoute(id), weak->navigationController());
    };
    m_presenter->onMore = [weak](const BVCalendarEconomyModel& economy) {
        // Without a navigation controller nothing could take the new screen, so it is not created.
        if (!weak || !weak->navigationController()) return;
        auto* list = new BVCalendarEconomyViewController;
        // The economy's code and name are set before the push, so the screen has them by the time
        // it is shown.
        list->countryCode = economy.countryCode;
        list->currencyName = economy.countryName;
        weak->navigationController()->pushViewController(list, true);
    };
    m_presenter->onScroll = [weak](kit::ScrollView* scroll) {
        if (weak && weak->listViewDidScrollCallback) weak->listViewDidScrollCallback(scroll);
    };
    // A publish subject does not replay, so a value sent before transform has subscribed would be
    // lost. That is why it fires at the end of this method.
    rx::PublishSubject<rx::Unit> getData;
    BVCalendarFeaturedViewModel& vm = viewModel();
    // Both the first load and the controller's own reload trigger enter as getData; the view model
    // adds its separate trigger, used by the retry below.
    bag.insert(vm.transform({rx::merge(getData.asObservable(), reloadTrigger.asObservable())})
                   .list.drive([weak](const QList<BVCalendarFeaturedSectionModel>& sections) {
                       qInfo().noquote() << "list: " + QString::number(sections.size());
                       if (weak) weak->m_presenter->setSections(sections);
                   }));
    // A first load and a retry cover the page below the bar; a failure shows the error view,
    // whose retry (one a half second, the latest) loads again.
    QPointer<kit::View> host(view());
    bag.insert(vm.loading.asDriver().drive([host](bool loading) {
        if (host) BVLoading::loadingBinder(host, loading);
    }));
    m_errorView = new BVErrorView;
    m_errorView->setHidden(true);
    view()->addSubview(m_errorView);
    m_errorView->makeConstraints([](kit::ConstraintMaker& make) {
        make.top().equalToSuperview().offset(navigationBarTotalHeight());
        make.leading().trailing().bottom().equalToSuperview();
    });
    // The view is raised on each error, because it was added once and other subviews may have come
    // to lie over it since.
    bag.insert(vm.error.asDriver().drive([weak](const rx::Error&) {
        if (!weak || !weak->m_errorView) return;
        // Over the list, which lies above the page's hidden bar.
        weak->m_errorView->showBelowNavigationBar();
        weak->m_errorView->raise();
    }));
    const rx::PublishSubject<rx::Unit> retry = vm.reloadTrigger;
    // The error view is hidden before the new request starts, so a failure that comes back can
    // show it again. A retry during a running load replaces that load, since the view model keeps
    // the latest one.
    bag.insert(m_errorView->reloadButton()
                   ->tap()
                   .throttle(rx::Duration(kFeaturedRetryThrottleMs), rx::SharingScheduler::current(), true)
                   .subscribe([weak, retry](const rx::Unit&) {
                       if (weak && weak->m_errorView) weak->m_errorView->setHidden(true);
                       retry.onNext(rx::Unit{});
                   }));
    getData.onNext(rx::Unit{});
}

#include "moc_BVCalendarFeaturedViewController.cpp"
