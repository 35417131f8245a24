#include "account/kyc/BVVerificationStatusViewModel.h"

#include "account/endpoints/BVAccountEndpoints.h"
#include "base/model/ActivityIndicator.h"
#include "base/model/ErrorTracker.h"
#include "foundation/models/account/BVUserModel.h"
#include "foundation/stores/BVSessionStore.h"
#include "network/BVRequestService.h"
#include "rx/Rx.h"
#include "shared/endpoints/BVSharedEndpoints.h"
#include "sys/JSON.h"

namespace {

// The case, tracked on the given indicator and the error tracker; a failure yields nothing.
rx::Observable<BVRealStatusModel> fetchCase(const std::shared_ptr<BVRequestService>& requests, const ActivityIndicator& indicator,
                                            const ErrorTracker& errors) {
    auto fetch = requests->requestJSON(BVEndpoint::getRealauthStatus()).asObservable().map([](const sys::JSON& json) {
        return BVRealStatusModel(json);
    });
    return errors.track(indicator.track(fetch)).catchError([](const rx::Error&) { return rx::empty<BVRealStatusModel>(); });
}

} // namespace

struct BVVerificationStatusViewModel::Private {
    Services services;
    std::optional<BVRealStatusModel> shown;
    rx::PublishSubject<BVRealStatusModel> output;
    rx::PublishSubject<rx::Unit> reasonFetch;
    void show(const BVRealStatusModel& record) {
        shown = record;
        output.onNext(record);
    }
};

BVVerificationStatusViewModel::Services BVVerificationStatusViewModel::Services::live() {
    return {BVRequestService::app(), BVSessionStore::shared().userModel()};
}

BVVerificationStatusViewModel::BVVerificationStatusViewModel() : BVVerificationStatusViewModel(Services::live()) {}

BVVerificationStatusViewModel::BVVerificationStatusViewModel(Services services) : d(std::make_shared<Private>()) {
    d->services = std::move(services);
}

BVVerificationStatusViewModel::~BVVerificationStatusViewModel() = default;

BVVerificationStatusViewModel::VerificationOutput BVVerificationStatusViewModel::transform(const VerificationInput& input) {
    auto& bag = disposeBag();
    std::weak_ptr<Private> weak = d;
    const auto requests = d->services.requests;
    const auto users = d->services.user;
    // The chains live in this view model's bag, so `this` outlives them.

    // B: a change to rejected loads the case again for its reason; a newer one drops an older.
    d->reasonFetch.asObservable()
        .flatMapLatest([this, requests](const rx::Unit&) { return fetchCase(requests, hudLoading, error); })
        .subscribe([weak](const BVRealStatusModel& record) {
            if (auto self = weak.lock()) self->show(record);
        })
        .disposed(bag);

    // The user record: B decides, then C follows the new state.
    users.asObservable()
        .subscribe([weak](const std::optional<BVUserModel>& user) {
            auto self = weak.lock();
            if (!self || !user || !self->shown) return;
            const QString state = user->isRealName;
            if (state == self->shown->status) return;
            if (state == QLatin1String("2")) self->reasonFetch.onNext(rx::Unit{});
            BVRealStatusModel followed = *self->shown;
            followed.status = state;
            self->show(followed);
        })
        .disposed(bag);

    // A: load on request; an approval is reported as seen first; the state goes into the user record.
    rx::merge(input.getData, reloadTrigger.asObservable())
        .flatMapLatest([this, requests](const rx::Unit&) {
            return fetchCase(requests, loading, error).flatMap([this, requests](const BVRealStatusModel& record) {
                if (record.status != QLatin1String("1")) return rx::just(record);
                auto seen = requests->requestJSON(BVEndpoint::userAuthSee()).asObservable().map([record](const sys::JSON&) { return record; });
                return error.track(loading.track(seen)).catchError([](const rx::Error&) { return rx::empty<BVRealStatusModel>(); });
            });
        })
        .subscribe([weak, users](const BVRealStatusModel& record) {
            auto self = weak.lock();
            if (!self) return;
            auto user = users.value();
            if (!user) return;
            user->isRealName = record.status;
            users.accept(user);
            // The publication above may have shown a followed copy first; the loaded record comes last.
            self->show(record);
        })
        .disposed(bag);

    return VerificationOutput{d->output.asObservable()};
}

struct BVUnderReviewViewModel::Private {
    Services services;
    rx::BehaviorSubject<QString> state{QStringLiteral("0")};
    rx::BehaviorSubject<QString> reason{QString()};
    rx::PublishSubject<rx::Unit> reasonFetch;
};

BVUnderReviewViewModel::Services BVUnderReviewViewModel::Services::live() { return {BVRequestService::app(), BVSessionStore::shared().userModel()}; }

BVUnderReviewViewModel::BVUnderReviewViewModel() : BVUnderReviewViewModel(Services::live()) {}

BVUnderReviewViewModel::BVUnderReviewViewModel(Services services) : d(std::make_shared<Private>()) { d->services = std::move(services); }

BVUnderReviewViewModel::~BVUnderReviewViewModel() = default;

BVUnderReviewViewModel::VerificationOutput BVUnderReviewViewModel::transform() {
    auto& bag = disposeBag();
    std::weak_ptr<Private> weak = d;
    const auto requests = d->services.requests;
    d->reasonFetch.asObservable()
        .flatMapLatest([this, requests](const rx::Unit&) { return fetchCase(requests, hudLoading, error); })
        .subscribe([weak](const BVRealStatusModel& record) {
            auto self = weak.lock();
            if (!self) return;
            self->state.onNext(record.status);
            self->reason.onNext(record.statusMemo);
        })
        .disposed(bag);
    d->services.user.asObservable()
        .subscribe([weak](const std::optional<BVUserModel>& user) {
            auto self = weak.lock();
            if (!self || !user) return;
            // A change to rejected loads the reason; the state follows the record at once.
            if (user->isRealName != self->state.value() && user->isRealName == QLatin1String("2")) self->reasonFetch.onNext(rx::Unit{});
            self->state.onNext(user->isRealName);
        })
        .disposed(bag);
    return VerificationOutput{d->state.asObservable(), d->reason.asObservable()};
}
