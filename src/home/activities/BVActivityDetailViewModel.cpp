#include "home/activities/BVActivityDetailViewModel.h"

#include "base/alert/BVToastService.h"
#include "foundation/keys/BVNotificationName.h"
#include "foundation/stores/BVAccountStore.h"
#include "foundation/stores/BVFundsStore.h"
#include "foundation/stores/BVPositionsStore.h"
#include "home/endpoints/BVHomeEndpoints.h"
#include "network/BVRequestService.h"
#include "rx/Rx.h"
#include "rx/SharingScheduler.h"
#include "shared/endpoints/BVSharedEndpoints.h"
#include "shared/order/BVLostAnswer.h"
#include "shared/panels/BVPositionUserChangeViewModel.h"
#include "sys/JSON.h"
#include "sys/Localization.h"
#include "sys/Notification.h"
#include "sys/NotificationCenter.h"

#include <optional>
#include <tuple>

struct BVActivityDetailViewModel::Private {
    rx::BehaviorRelay<QString> id{QString()};
    rx::BehaviorRelay<std::optional<BVActivityModel>> activity{std::nullopt};
    rx::BehaviorRelay<std::optional<Group>> group{std::nullopt};
    rx::BehaviorRelay<bool> demoNotice{false};
    bool loaded = false;  // a load has answered: from then on the notice follows the demo flag
    rx::PublishSubject<QString> fundsChange;
};

BVActivityServices BVActivityServices::app() {
    BVActivityServices services;
    services.requests = BVRequestService::app();
    services.toast = BVToastService::app();
    services.account = &BVAccountStore::shared();
    services.loginSuccess = sys::NotificationCenter::defaultCenter().observe(BVNotificationName::loginSuccess).mapToUnit();
    const std::shared_ptr<BVRequestService> requests = services.requests;
    services.switchToReal = [requests] {
        return switchTradingAccount(requests, &BVAccountStore::shared(), &BVPositionsStore::shared(), &BVFundsStore::shared(),
                                    QStringLiteral("0"),
                                    [] { sys::NotificationCenter::defaultCenter().post(BVNotificationName::singleCloseComplete); });
    };
    return services;
}

BVActivityDetailViewModel::BVActivityDetailViewModel() : BVActivityDetailViewModel(BVActivityServices::app()) {}

BVActivityDetailViewModel::BVActivityDetailViewModel(BVActivityServices services)
    : m_services(std::move(services)), d(std::make_shared<Private>()) {}

BVActivityDetailViewModel::~BVActivityDetailViewModel() = default;

BVActivityDetailViewModel::ActivityDetailOutput BVActivityDetailViewModel::transform(const ActivityDetailInput& input) {
    rx::DisposeBag& bag = disposeBag();
    const std::shared_ptr<Private> state = d;
    const std::shared_ptr<BVRequestService> requests = m_services.requests;
    input.id.subscribe([state](const QString& id) { state->id.accept(id); }).disposed(bag);

    // A load: the activity and the statement together; either failing publishes nothing.
    using Pair = std::tuple<BVActivityModel, BVTermsPreviewModel>;
    const auto fetch = [state, requests] {
        auto activity = requests->requestJSON(BVEndpoint::activityDetail(state->id.value())).asObservable().map([](const sys::JSON& json) {
            return BVActivityModel(json);
        });
        auto statement = requests->requestJSON(BVEndpoint::termsPreview(statementPage)).asObservable().map([](const sys::JSON& json) {
            return BVTermsPreviewModel(json);
        });
        return rx::zip(activity, statement);
    };
    const auto load = [this, fetch](const rx::Unit&) {
        return error.track(loading.track(fetch())).catchError([](const rx::Error&) { return rx::empty<Pair>(); });
    };
    BVAccountStore* account = m_services.account;
    const auto show = [state, account](const Pair& pair) {
        const BVActivityModel& activity = std::get<0>(pair);
        state->activity.accept(activity);
        state->group.accept(Group(activity.coupons, BVActivityDetailSectionFooterModel{activity.content, std::get<1>(pair)}));
        state->loaded = true;
        if (account) state->demoNotice.accept(account->demoAccount().value() == QLatin1String("1"));
    };
    rx::Observable<rx::Unit> loads = rx::merge(input.getData, reloadTrigger.asObservable());
    if (m_services.loginSuccess.source()) loads = rx::merge(loads, m_services.loginSuccess);
    loads.flatMapLatest(load).subscribe(show).disposed(bag);

    // Once a load has answered, the notice follows the demo flag; a cancel closes it until the flag
    // changes or the page loads again.
    if (account)
        account->demoAccount().asObservable().skip(1).subscribe([state](const QString& flag) {
            if (state->loaded) state->demoNotice.accept(flag == QLatin1String("1"));
        }).disposed(bag);

    // A pick-up: taps while one runs are ignored; the answer marks the voucher by its id. A lost
    // answer loads the activity again, whose vouchers tell whether it was claimed.
    const std::shared_ptr<BVToastService> claimToast = m_services.toast;
    const auto reloadVouchers = [fetch, show] {
        return fetch().map([show](const Pair& pair) {
            show(pair);
            return rx::Unit{};
        });
    };
    const auto pickUp = [this, state, requests, claimToast, reloadVouchers](int index) {
        const std::optional<Group> group = state->group.value();
        if (!group || index < 0 || index >= group->first.size()) return rx::empty<QString>();
        const QString couponId = group->first.at(index).id;
        return hudLoading.track(requests->requestJSON(BVEndpoint::pickUpActivities(couponId)).asObservable())
            .map([state, couponId](const sys::JSON& json) {
                if (std::optional<Group> shown = state->group.value()) {
                    for (BVActivityCoupon& coupon : shown->first)
                        if (coupon.id == couponId) coupon.isGet = QStringLiteral("1");
                    state->group.accept(*shown);
                }
                return BVActivityPickUpModel(json).amountLogId;
            })
            .catchError([claimToast, reloadVouchers](const rx::Error& e) {
                BVLostAnswer::reloadIfLost(e, claimToast, reloadVouchers);
                return rx::empty<QString>();
            });
    };
    input.claimTrigger.flatMapFirst(pickUp)
        .subscribe([state](const QString& logId) {
            if (!logId.isEmpty()) state->fundsChange.onNext(logId);
        })
        .disposed(bag);

    // The switch runs to its end even when the screen goes: its subscription is its own.
    const auto switchToReal = m_services.switchToReal;
    const std::shared_ptr<BVToastService> toast = m_services.toast;
    const rx::SchedulerPtr scheduler = m_services.mainScheduler ? m_services.mainScheduler : rx::SharingScheduler::current();
    auto switching = std::make_shared<bool>(false);
    input.demoTrigger
        .subscribe([this, state, switchToReal, toast, scheduler, switching](bool confirmed) {
            if (!confirmed) {
                state->demoNotice.accept(false);
                return;
            }
            if (*switching || !switchToReal) return;
            *switching = true;
            hudLoading.track(switchToReal()).subscribe(
                [state, toast, scheduler](const rx::Unit&) {
                    scheduler->scheduleAfter(rx::Duration(100), [toast] {
                        if (toast) toast->show(BVToastService::Success, sys::localized(QStringLiteral("已切换到真实账户")));
                    });
                    state->demoNotice.accept(false);
                },
                [switching](const rx::Error&) { *switching = false; }, [switching] { *switching = false; });
        })
        .disposed(bag);

    ActivityDetailOutput output;
    output.model = state->activity.asObservable().compactMap([](const std::optional<BVActivityModel>& a) { return a; });
    output.group = state->group.asObservable().compactMap([](const std::optional<Group>& g) { return g; });
    output.isShowDemo = state->demoNotice.asObservable();
    output.pushFundsDetail = state->fundsChange.asObservable();
    return output;
}
