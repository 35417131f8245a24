#pragma once

#include "base/model/BVBaseViewModel.h"
#include "foundation/models/account/BVRealStatusModel.h"
#include "foundation/models/account/BVUserModel.h"
#include "rx/BehaviorRelay.h"

#include <memory>
#include <optional>

class BVRequestService;

// The status screen's case: loads it (an approval is first reported as seen), writes its state
// into the signed-in user record and shows it; later changes of that record's state (a "realauth"
// push) change the shown state, and a change to rejected loads the case again for its reason.
class BVVerificationStatusViewModel : public BVBaseViewModel {
public:
    struct Services {
        std::shared_ptr<BVRequestService> requests;
        rx::BehaviorRelay<std::optional<BVUserModel>> user{std::nullopt};  // the signed-in user's record
        static Services live();
    };
    struct VerificationInput {
        rx::Observable<rx::Unit> getData;
    };
    struct VerificationOutput {
        rx::Observable<BVRealStatusModel> stateModel;
    };

    BVVerificationStatusViewModel();
    explicit BVVerificationStatusViewModel(Services services);
    ~BVVerificationStatusViewModel() override;

    VerificationOutput transform(const VerificationInput& input);

private:
    struct Private;
    Private* d_func() const;
};

// The after-submission screen's state: follows the signed-in user record's state ("0" at first)
// and, when it turns to rejected, loads the case for its reason.
class BVUnderReviewViewModel : public BVBaseViewModel {
public:
    struct Services {
        std::shared_ptr<BVRequestService> requests;
        rx::BehaviorRelay<std::optional<BVUserModel>> user{std::nullopt};  // the signed-in user's record
        static Services live();
    };
    struct VerificationOutput {
        rx::Observable<QString> state;
        rx::Observable<QString> failReason;
    };

    BVUnderReviewViewModel();
    explicit BVUnderReviewViewModel(Services services);
    ~BVUnderReviewViewModel() override;

    VerificationOutput transform();

private:
    struct Private;
    Private* d_func() const;
};
