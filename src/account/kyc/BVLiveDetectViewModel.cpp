#include "account/kyc/BVLiveDetectViewModel.h"

#include "base/model/BVBaseViewModelPrivate.h"
#include "base/model/ActivityIndicator.h"
#include "base/model/ErrorTracker.h"
#include "foundation/models/account/BVUserModel.h"
#include "foundation/stores/BVSessionStore.h"
#include "network/BVAPI.h"
#include "network/BVRequestService.h"
#include "network/BVResponseRecords.h"
#include "rx/Rx.h"

struct BVLiveDetectViewModel::Private : BVBaseViewModel::Private {
    Services services;
};

BVLiveDetectViewModel::Services BVLiveDetectViewModel::Services::live() { return {BVKycServices::live(), BVSessionStore::shared().userModel()}; }

BVLiveDetectViewModel::BVLiveDetectViewModel() : BVLiveDetectViewModel(Services::live()) {}

BVLiveDetectViewModel::BVLiveDetectViewModel(Services services) : BVBaseViewModel(std::make_shared<Private>()) { d_func()->services = std::move(services); }

BVLiveDetectViewModel::~BVLiveDetectViewModel() = default;

BVLiveDetectViewModel::Private* BVLiveDetectViewModel::d_func() const { return static_cast<Private*>(viewModelPrivate()); }

namespace {

using LiveServices = BVLiveDetectViewModel::Services;

// What a face photo is sent with: the form, the document, and whether its photo was taken.
struct LiveCase {
    BVRealSubmitModel form;
    BVRealAuthSubmitModel document;
    bool hasDocumentPhoto = false;
};

// The face photo's upload, then the verification with its address.
rx::Observable<sys::JSON> verificationAttempt(const LiveServices& services, const QImage& face, const LiveCase& sent) {
    return services.kyc.uploadImage(face)
        .asObservable()
        .flatMap([](const sys::JSON& json) -> rx::Observable<QString> {
            const QString url = BVAuthenModel(json).url;
            if (url.isEmpty()) return rx::error<QString>(rx::Error{QStringLiteral("upload"), 0, QStringLiteral("no address"), {}});
            return rx::just(url);
        })
        .flatMap([services, sent](const QString& url) {
            return services.kyc.requests->requestJSON(realauthRequest(sent.form, sent.document, 0, url)).asObservable();
        });
}

// A verification runs to its end also after the page has gone (it keeps its own subscription): its
// success marks the signed-in user as under review ("0"), then tells the page; a failure ends it quietly.
rx::Observable<rx::Unit> keptVerification(const LiveServices& services, const rx::Observable<sys::JSON>& attempt) {
    return rx::Observable<rx::Unit>::create([services, attempt](const rx::Observer<rx::Unit>& page) {
        (void)attempt.catchError([](const rx::Error&) { return rx::empty<sys::JSON>(); })
            .subscribe(
                [services, page](const sys::JSON&) {
                    if (auto user = services.user.value()) {
                        user->isRealName = QStringLiteral("0");
                        services.user.accept(user);
                    }
                    page.onNext(rx::Unit{});
                },
                nullptr, [page] { page.onCompleted(); });
        return rx::Disposable();
    });
}

} // namespace

BVLiveDetectViewModel::LiveDetectOutput BVLiveDetectViewModel::transform(const LiveDetectInput& input) {
    auto* d = d_func();
    const Services services = d->services;
    const auto known = rx::combineLatest(input.submitModel, input.authModel, input.idImage,
                                         [](const BVRealSubmitModel& form, const BVRealAuthSubmitModel& document, const QImage& photo) {
                                             return LiveCase{form, document, !photo.isNull()};
                                         });
    // One submission at a time: face photos that arrive while one runs are dropped.
    const auto submitted =
        input.faceImage.withLatestFrom(known, [](const QImage& face, const LiveCase& sent) { return std::pair{face, sent}; })
            .filter([services](const std::pair<QImage, LiveCase>& ask) {
                return ask.second.hasDocumentPhoto && !ask.first.isNull() && services.kyc.uploadImage && services.kyc.requests;
            })
            .flatMapFirst([this, services](const std::pair<QImage, LiveCase>& ask) {
                // The trackers' counts outlive the view model.
                return keptVerification(services, error.track(hudLoading.track(verificationAttempt(services, ask.first, ask.second))));
            })
            .share();
    rx::keepRunning(disposeBag(), submitted);
    return LiveDetectOutput{submitted};
}
