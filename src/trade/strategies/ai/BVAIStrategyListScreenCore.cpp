/*
 * Connects a list view model to a card presenter for both kinds of list, with the subclass
 * supplying the view model. setupUI() builds the presenter; viewDidLoad() then attaches its
 * callbacks, subscribes to the view model's list and loading state, and asks for the first data
 * last. The callbacks and subscriptions hold the screen weakly, so one that fires after the screen
 * is gone does nothing.
 */
#include "trade/strategies/ai/BVAIStrategyListScreenCore.h"
#include "trade/strategies/ai/BVAIStrategyListViewModel.h"

#include "base/model/BVHasDisposeBag.h"
#include "base/progress/BVLoading.h"
#include "base/navbar/BaseNavigationBar.h"
#include "foundation/keys/BVNotificationName.h"
#include "foundation/routing/BVURLNavigator.h"
#include "kit/collection/CollectionView.h"
#include "kit/controller/NavigationController.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/theme/Theme.h"
#include "rx/Rx.h"
#include "sys/NotificationCenter.h"
#include "trade/strategies/ai/BVAIStrategyListPresenter.h"
#include "base/model/ActivityIndicator.h"
#include "foundation/palette/SurfaceColors.h"
#include "shared/keys/BVSharedNotificationNames.h"

#include <QPointer>

BVAIStrategyListScreenCore::BVAIStrategyListScreenCore(bool ended, QObject* parent)
    : BVBaseCollectionControllerCore(parent), m_ended(ended) {}

// Defined here because the header only forward-declares the presenter, and unique_ptr needs the
// complete type to delete it.
BVAIStrategyListScreenCore::~BVAIStrategyListScreenCore() = default;

void BVAIStrategyListScreenCore::setupUI() {
    xNavBar()->setHidden(true);
    kit::CollectionView* list = collectionView();
    m_presenter = std::make_unique<BVAIStrategyListPresenter>(
        list, m_ended ? BVAIStrategyListPresenter::Card::ended : BVAIStrategyListPresenter::Card::running);
    view()->addSubview(list);
    list->makeConstraints([](kit::ConstraintMaker& make) { make.edges().equalToSuperview(); });
}

void BVAIStrategyListScreenCore::viewDidLoad() {
    // The presenter is used without a null check below, so setupUI() must have run by the time
    // this call returns.
    BVBaseCollectionControllerCore::viewDidLoad();
    kit::themeBackgroundColor(view(), GlobalPicker::themeBackgroundPage());
    rx::DisposeBag& bag = objectDisposeBag(this);
    QPointer<BVAIStrategyListScreenCore> weak(this);
    const bool ended = m_ended;
    m_presenter->onSelect = [weak, ended](const BVAIStrategyModel& model) {
        // Without a navigation controller there is nothing to open the detail on, so the tap is
        // dropped.
        if (!weak || !weak->navigationController()) return;
        appNavigator().open(ended ? BVAIStrategyRoutes::endedDetail(model.id) : BVAIStrategyRoutes::runningDetail(model.id),
                            weak->navigationController());
    };
    m_presenter->onScroll = [weak](kit::ScrollView* scroll) {
        if (weak && weak->listViewDidScrollCallback) weak->listViewDidScrollCallback(scroll);
    };
    sys::NotificationCenter& center = sys::NotificationCenter::defaultCenter();
    for (const QString& name : {BVNotificationName::switchTradeColor, BVNotificationName::switchPriceDisplay})
        center.addObserver(name, [weak](const auto&) {
            // Redraws from the models already held; no new request is made.
            if (weak) weak->m_presenter->reload();
        }, bag);

    BVAIStrategyListViewModel& vm = strategyViewModel();
    rx::PublishSubject<rx::Unit> getData;
    // The two filters are read once, here, so setting them later does not affect this stream; an
    // unset one is passed as an empty string.
    const auto out = vm.transform({isHot.value_or(QString()), typeId.value_or(QString()), reloadTrigger.asObservable(), getData.asObservable()});
    bag.insert(out.list.drive([weak](const QList<BVAIStrategyModel>& list) {
        if (weak) weak->m_presenter->setModels(list);
    }));
    bag.insert(vm.hudLoading.asDriver().drive([weak](bool loading) {
        if (weak) BVLoading::loadingBinder(weak->view(), loading);
    }));
    // Must come after the subscriptions above: a PublishSubject does not replay, so an earlier
    // event would be lost and the first load would never start. The subject is local and sends
    // just this one event; later loads come through reloadTrigger.
    getData.onNext(rx::Unit{});
}

void BVAIStrategyListScreenCore::viewDidLayoutSubviews() {
    BVBaseCollectionControllerCore::viewDidLayoutSubviews();
    // Repeated after each layout pass, as the view's size may have changed.
    keepClearOfTabBar();
}

#include "moc_BVAIStrategyListScreenCore.cpp"
