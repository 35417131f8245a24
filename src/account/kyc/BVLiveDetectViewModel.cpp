#include "account/kyc/BVLiveDetectViewModel.h"

#include "foundation/records/BVUserModel.h"
#include "network/BVAPI.h"
#include "network/BVRequestService.h"
#include "network/BVResponseRecords.h"
#include "rx/Rx.h"
#include "sys/JSON.h"

struct BVLiveDetectViewModel::Private {
    Services services;
    std::optional<BVRealSubmitModel> form;
    std::optional<BVRealAuthSubmitModel> document;
    bool hasDocumentPhoto = false;
    bool submitting = false;
    rx::PublishSubject<rx::Unit> success;
};

BVLiveDetectViewModel::BVLiveDetectViewModel() : BVLiveDetectViewModel(Services::live()) {}

BVLiveDetectViewModel::BVLiveDetectViewModel(Services services) : d(std::make_shared<Private>()) { d->services = std::move(services); }

BVLiveDetectViewModel::~BVLiveDetectViewModel() = default;

BVLiveDetectViewModel::LiveDetectOutput BVLiveDetectViewModel::transform(const LiveDetectInput& input) {
    auto& bag = disposeBag();
    std::weak_ptr<Private> weak = d;
    input.submitModel.subscribe([weak](const BVRealSubmitModel& form) {
                         if (auto self = weak.lock()) self->form = form;
                     })
        .disposed(bag);
    input.authModel.subscribe([weak](const BVRealAuthSubmitModel& document) {
                       if (auto self = weak.lock()) self->document = document;
                   })
        .disposed(bag);
    input.idImage.subscribe([weak](const QImage& image) {
                     if (auto self = weak.lock()) self->hasDocumentPhoto = !image.isNull();
                 })
        .disposed(bag);

    // The submission holds its own state, so that it runs to its end when the screen is gone.
    input.faceImage
        .subscribe([this, weak](const QImage& face) {
            auto self = weak.lock();
            if (!self || self->submitting || !self->hasDocumentPhoto || !self->form || !self->document || face.isNull()) return;
            const auto services = self->services;
            if (!services.kyc.uploadImage || !services.kyc.requests) return;
            self->submitting = true;
            const BVRealSubmitModel form = *self->form;
            const BVRealAuthSubmitModel document = *self->document;
            auto state = self; // kept alive by the running submission
            // Built now, while the view model lives; the trackers' counts outlive it.
            auto attempt = services.kyc.uploadImage(face).asObservable()
                               .flatMap([](const sys::JSON& json) -> rx::Observable<QString> {
                                   const QString url = BVUploadModel(json).url;
                                   if (url.isEmpty())
                                       return rx::error<QString>(rx::Error{QStringLiteral("upload"), 0, QStringLiteral("no address"), {}});
                                   return rx::just(url);
                               })
                               .flatMap([services, form, document](const QString& url) {
                                   return services.kyc.requests->requestJSON(realauthRequest(form, document, 0, url)).asObservable();
                               });
            // Not tied to the screen's bag: the subscription lives until the attempt ends.
            (void)error.track(hudLoading.track(attempt))
                .catchError([](const rx::Error&) { return rx::empty<sys::JSON>(); })
                .subscribe(
                [state, services](const sys::JSON&) {
                    if (auto user = services.user.value()) {
                        user->isRealName = QStringLiteral("0");
                        services.user.accept(user);
                    }
                    state->success.onNext(rx::Unit{});
                },
                nullptr,
                [state] { state->submitting = false; });
        })
        .disposed(bag);
    return LiveDetectOutput{d->success.asObservable()};
}
