#pragma once

#include "account/kyc/BVKycRecords.h"
#include "account/kyc/BVKycServices.h"
#include "base/model/BVBaseViewModel.h"
#include "foundation/models/account/BVUserModel.h"
#include "rx/BehaviorRelay.h"

#include <QImage>
#include <memory>
#include <optional>

// The last step: uploads each captured face photo and sends the verification with the form, the
// document and the face's address. One submission runs at a time: face photos that arrive
// meanwhile are dropped. A running submission goes on when the screen goes; its success marks the
// signed-in user as under review ("0") and then reports. A failed upload (or one without an
// address) and a refused submission go to `error`.
class BVLiveDetectViewModel : public BVBaseViewModel {
public:
    struct Services {
        BVKycServices kyc;
        rx::BehaviorRelay<std::optional<BVUserModel>> user{std::nullopt};  // the signed-in user's record
        static Services live();
    };
    struct LiveDetectInput {
        rx::Observable<QImage> faceImage;
        rx::Observable<BVRealSubmitModel> submitModel;
        rx::Observable<BVRealAuthSubmitModel> authModel;
        rx::Observable<QImage> idImage;
    };
    struct LiveDetectOutput {
        rx::Observable<rx::Unit> submitSuccess;
    };

    BVLiveDetectViewModel();
    explicit BVLiveDetectViewModel(Services services);
    ~BVLiveDetectViewModel() override;

    LiveDetectOutput transform(const LiveDetectInput& input);

private:
    struct Private;
    Private* d_func() const;
};
