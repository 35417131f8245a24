#include "account/kyc/BVVerificationStatusViewModel.h"

#include "base/model/BVBaseViewModelPrivate.h"
#include "account/endpoints/BVAccountEndpoints.h"
#include "base/model/ActivityIndicator.h"
#include "base/model/ErrorTracker.h"
#include "foundation/models/account/BVUserModel.h"
#include "foundation/stores/BVSessionStore.h"
#include "network/BVRecordRequests.h"
#include "network/BVRequestService.h"
#include "rx/Rx.h"
#include "shared/endpoints/BVSharedEndpoints.h"

namespace {

// The case, tracked on the given indicator and the error tracker; a failure yields nothing.
rx::Observable<BVRealStatusModel> fetchCase(const std::shared_ptr<BVRequestService>& requests, const ActivityIndicator& indicator,
                                            const ErrorTracker& errors) {
    auto fetch = requestRecord<BVRealStatusModel>(*requests, BVEndpoint::getRealauthStatus()).asObservable();
    return errors.track(indicator.track(fetch)).catchError([](const rx::Error&) { return rx::empty<BVRealStatusModel>(); });
}

} // namespace

struct BVVerificationStatusViewModel::Private : BVBaseViewModel::Private {
    Services services;
    rx::BehaviorRelay<std::optional<BVRealStatusModel>> shown{std::nullopt};
    rx::PublishRelay<BVRealStatusModel> output;
};

BVVerificationStatusViewModel::Services BVVerificationStatusViewModel::Services::live() {
    return {BVRequestService::app(), BVSessionStore::shared().userModel()};
}

BVVerificationStatusViewModel::BVVerificationStatusViewModel() : BVVerificationStatusViewModel(Services::live()) {}

BVVerificationStatusViewModel::BVVerificationStatusViewModel(Services services) : BVBaseViewModel(std::make_shared<Private>()) {
    d_func()->services = std::move(services);
}

BVVerificationStatusViewModel::~BVVerificationStatusViewModel() = default;

BVVerificationStatusViewModel::Private* BVVerificationStatusViewModel::d_func() const { return static_cast<Private*>(viewModelPrivate()); }

BVVerificationStatusViewModel::VerificationOutput BVVerificationStatusViewModel::transform(const VerificationInput& input) {
    auto* d = d_func();
    const auto requests = d->services.requests;
    const auto users = d->services.user;
    const auto shown = d->shown;

    // A: load on request; an approval is reported as seen first; the state goes into the user
    // record, and the case shows only while there is one.
    const auto loaded = rx::merge(input.getData, reloadTrigger.asObservable())
                            .flatMapLatest([this, requests](const rx::Unit&) {
                                return fetchCase(requests, loading, error).flatMap([this, requests](const BVRealStatusModel& record) {
                                    if (record.status != QLatin1String("1")) return rx::just(record);
                                    auto seen = requests->requestJSON(BVEndpoint::userAuthSee()).asObservable().map([record](const sys::JSON&) { return record; });
                                    return error.track(loading.track(seen)).catchError([](const rx::Error&) { return rx::empty<BVRealStatusModel>(); });
                                });
                            })
                            .filter([users](const BVRealStatusModel& record) {
                                auto user = users.value();
                                if (!user) return false;
                                user->isRealName = record.status;
                                users.accept(user);
                                return true;
                            });
    // A change of the user record's state, judged against the case shown when the record comes
    // (each subscription of the record hears its present value); B and C both hear it, B first.
    const auto changes = users.asObservable()
                             .withLatestFrom(shown.asObservable(),
                                             [](const std::optional<BVUserModel>& user, const std::optional<BVRealStatusModel>& now) {
                                                 if (!user || !now || user->isRealName == now->status) return std::optional<QString>();
                                                 return std::optional(user->isRealName);
                                             })
                             .compactMap([](const std::optional<QString>& state) { return state; })
                             .share();
    // B: a change to rejected loads the case again for its reason; a newer one drops an older.
    const auto reasons = changes.filter([](const QString& state) { return state == QLatin1String("2"); })
                             .flatMapLatest([this, requests](const QString&) { return fetchCase(requests, hudLoading, error); });
    // C: a copy of the case shown by then (the reason's, when it answered at once) with the new state.
    const auto followed = changes.withLatestFrom(shown.asObservable(), [](const QString& state, const std::optional<BVRealStatusModel>& now) {
                                     BVRealStatusModel next = now.value_or(BVRealStatusModel());
                                     next.status = state;
                                     return next;
                                 });

    // The reason's load starts before the followed state shows; a load's own user record
    // publication may show a followed copy first, and the loaded case comes last.
    const auto shows = rx::merge(reasons, followed, loaded).share();
    rx::DisposeBag& bag = disposeBag();
    bag.insert(shows.map([](const BVRealStatusModel& record) { return std::optional(record); }).bind(shown));
    bag.insert(shows.bind(d->output));
    return VerificationOutput{d->output.asObservable()};
}

struct BVUnderReviewViewModel::Private : BVBaseViewModel::Private {
    Services services;
    rx::BehaviorRelay<QString> state{QStringLiteral("0")};
    rx::BehaviorRelay<QString> reason{QString()};
};

BVUnderReviewViewModel::Services BVUnderReviewViewModel::Services::live() { return {BVRequestService::app(), BVSessionStore::shared().userModel()}; }

BVUnderReviewViewModel::BVUnderReviewViewModel() : BVUnderReviewViewModel(Services::live()) {}

BVUnderReviewViewModel::BVUnderReviewViewModel(Services services) : BVBaseViewModel(std::make_shared<Private>()) { d_func()->services = std::move(services); }

BVUnderReviewViewModel::~BVUnderReviewViewModel() = default;

BVUnderReviewViewModel::Private* BVUnderReviewViewModel::d_func() const { return static_cast<Private*>(viewModelPrivate()); }

BVUnderReviewViewModel::VerificationOutput BVUnderReviewViewModel::transform() {
    auto* d = d_func();
    auto& bag = disposeBag();
    const auto requests = d->services.requests;
    // The user record's state; each subscription hears the present one first.
    const auto userStates = [users = d->services.user] {
        return users.asObservable().compactMap([](const std::optional<BVUserModel>& user) {
            return user ? std::optional(user->isRealName) : std::nullopt;
        });
    };
    // A change to rejected loads the reason (before the state follows the record); a newer one
    // drops an older.
    const auto reasons = userStates()
                             .withLatestFrom(d->state.asObservable(), [](const QString& next, const QString& now) { return next != now && next == QLatin1String("2"); })
                             .filter([](bool rejected) { return rejected; })
                             .flatMapLatest([this, requests](bool) { return fetchCase(requests, hudLoading, error); })
                             .share();
    bag.insert(rx::merge(reasons.map([](const BVRealStatusModel& record) { return record.status; }), userStates()).bind(d->state));
    bag.insert(reasons.map([](const BVRealStatusModel& record) { return record.statusMemo; }).bind(d->reason));
    return VerificationOutput{d->state.asObservable(), d->reason.asObservable()};
}
