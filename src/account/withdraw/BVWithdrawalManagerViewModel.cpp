#include "account/withdraw/BVWithdrawalManagerViewModel.h"

#include "account/endpoints/BVAccountEndpoints.h"
#include "foundation/keys/BVNotificationName.h"
#include "foundation/records/BVUserModel.h"
#include "network/BVRequestService.h"
#include "sys/JSON.h"
#include "sys/NotificationCenter.h"

struct BVWithdrawalManagerViewModel::Private {
    Services services;
    rx::BehaviorRelay<QList<BVWithdrawalManagerModel>> list{{}};
    rx::BehaviorRelay<std::optional<BVWithdrawalUserWallets>> selected{std::nullopt};
    std::optional<BVUserModel> user;
    rx::DisposeBag fetch;

    void pick() {
        if (!user) return;
        if (auto wallet = pickSelectedWallet(list.value(), user)) selected.accept(wallet);
    }
};

BVWithdrawalManagerViewModel::BVWithdrawalManagerViewModel() : BVWithdrawalManagerViewModel(Services::live()) {}

BVWithdrawalManagerViewModel::BVWithdrawalManagerViewModel(Services services) : d(std::make_shared<Private>()) {
    d->services = std::move(services);
}

BVWithdrawalManagerViewModel::~BVWithdrawalManagerViewModel() {
    d->fetch = rx::DisposeBag();
    setDisposeBag(rx::DisposeBag());
}

const rx::Observable<std::optional<BVUserModel>>& BVWithdrawalManagerViewModel::user() const { return d->services.user; }

BVWithdrawalManagerViewModel::ManagerOutput BVWithdrawalManagerViewModel::transform(const ManagerInput& input) {
    const std::shared_ptr<Private> p = d;
    const std::weak_ptr<Private> weak = p;
    rx::DisposeBag& bag = disposeBag();
    const ErrorTracker* errors = &error;
    const rx::Observer<rx::Unit> endHeader = baseRefreshInputs.endHeaderRefresh;

    bag.insert(p->services.user.subscribe([weak](const std::optional<BVUserModel>& user) {
        const auto p = weak.lock();
        if (p && user) p->user = user;
    }));
    bag.insert(input.methodList.subscribe([weak](const QList<BVWithdrawalManagerModel>& list) {
        if (const auto p = weak.lock()) p->list.accept(list);
    }));
    sys::NotificationCenter::defaultCenter().addObserver(
        BVNotificationName::updateWithdrawalMethod,
        [weak](const sys::Notification& notification) {
            if (const auto p = weak.lock()) applyMethodListNotification(notification, p->list);
        },
        bag);
    bag.insert(p->list.asObservable().subscribe([weak](const QList<BVWithdrawalManagerModel>&) {
        if (const auto p = weak.lock()) p->pick();
    }));
    // Pull-down: a newer fetch cancels the running one; the list is posted first, then shown.
    bag.insert(baserefreshOutputs.headerRefreshRespond.asObservable().subscribe([weak, errors, endHeader](const rx::Unit&) {
        const auto p = weak.lock();
        if (!p) return;
        p->fetch = rx::DisposeBag();
        p->fetch.insert(p->services.requests->requestList(BVEndpoint::withdrawalMethods()).asObservable().subscribe(
            [weak, endHeader](const QList<sys::JSON>& json) {
                const auto p = weak.lock();
                if (!p) return;
                const QList<BVWithdrawalManagerModel> list = withdrawalMethodList(json);
                postMethodList(list);
                p->list.accept(list);
                endHeader.onNext(rx::Unit{});
            },
            [errors](const rx::Error& e) { errors->onError(e); }));
    }));

    return {p->selected.asDriver().compactMap([](const std::optional<BVWithdrawalUserWallets>& w) { return w; }), p->list.asDriver()};
}
