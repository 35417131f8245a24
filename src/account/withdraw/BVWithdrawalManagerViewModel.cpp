#include "account/withdraw/BVWithdrawalManagerViewModel.h"

#include "base/model/BVBaseViewModelPrivate.h"
#include "account/endpoints/BVAccountEndpoints.h"
#include "account/keys/BVAccountNotificationNames.h"
#include "base/model/BVBaseRefresh.h"
#include "base/model/ErrorTracker.h"
#include "foundation/models/account/BVUserModel.h"
#include "foundation/stores/BVSessionStore.h"
#include "network/BVRequestService.h"
#include "rx/Rx.h"
#include "sys/NotificationCenter.h"

struct BVWithdrawalManagerViewModel::Private : BVBaseViewModel::Private {
    Services services;
    rx::BehaviorRelay<QList<BVWithdrawalManagerModel>> list{{}};
};

BVWithdrawalManagerViewModel::Services BVWithdrawalManagerViewModel::Services::live() {
    return {BVRequestService::app(), BVSessionStore::shared().userModel().asObservable(), &sys::NotificationCenter::defaultCenter()};
}

BVWithdrawalManagerViewModel::Private* BVWithdrawalManagerViewModel::d_func() const { return static_cast<Private*>(viewModelPrivate()); }

BVWithdrawalManagerViewModel::BVWithdrawalManagerViewModel() : BVWithdrawalManagerViewModel(Services::live()) {}

BVWithdrawalManagerViewModel::BVWithdrawalManagerViewModel(Services services) : BVBaseViewModel(std::make_shared<Private>()) {
    auto* d = d_func();
    d->services = std::move(services);
}

BVWithdrawalManagerViewModel::~BVWithdrawalManagerViewModel() { setDisposeBag(rx::DisposeBag()); }

const rx::Observable<std::optional<BVUserModel>>& BVWithdrawalManagerViewModel::user() const { return d_func()->services.user; }

BVWithdrawalManagerViewModel::ManagerOutput BVWithdrawalManagerViewModel::transform(const ManagerInput& input) {
    auto* d = d_func();
    using MethodList = QList<BVWithdrawalManagerModel>;
    const Services s = d->services;
    const auto list = d->list;
    rx::DisposeBag& bag = disposeBag();
    const ErrorTracker* errors = &error;
    const rx::Observer<rx::Unit> endHeader = baseRefreshInputs.endHeaderRefresh;

    // The user once known; a later empty value keeps the last one.
    const auto user = s.user.scan(std::optional<BVUserModel>(), [](const auto& last, const auto& next) { return next ? next : last; })
                          .startWith(std::optional<BVUserModel>())
                          .shareReplay(1);
    rx::keepRunning(bag, user);
    bag.insert(input.methodList.bind(list));
    s.notifications->addObserver(
        BVNotificationName::updateWithdrawalMethod, [list](const sys::Notification& notification) { applyMethodListNotification(notification, list); },
        bag);
    // The account of each list once the user is known; a list without one keeps the last.
    const auto selected = list.asObservable()
                              .withLatestFrom(user, [](const MethodList& methods, const std::optional<BVUserModel>& known) {
                                  return known ? pickSelectedWallet(methods, known) : std::nullopt;
                              })
                              .compactMap([](const std::optional<BVWithdrawalUserWallets>& wallet) { return wallet; })
                              .shareReplay(1);
    rx::keepRunning(bag, selected);
    // Pull-down: a newer fetch abandons the running one; the list is posted first, then shown.
    bag.insert(baserefreshOutputs.headerRefreshRespond.asObservable()
                   .flatMapLatest([s, errors](const rx::Unit&) {
                       return s.requests->requestList(BVEndpoint::withdrawalMethods())
                           .asObservable()
                           .map([](const QList<sys::JSON>& json) { return withdrawalMethodList(json); })
                           .catchError([errors](const rx::Error& e) {
                               errors->onError(e);
                               return rx::empty<MethodList>();
                           });
                   })
                   .subscribe([s, list, endHeader](const MethodList& methods) {
                       postMethodList(*s.notifications, methods);
                       list.accept(methods);
                       endHeader.onNext(rx::Unit{});
                   }));

    return {selected.asDriverOnErrorComplete(), list.asDriver()};
}
