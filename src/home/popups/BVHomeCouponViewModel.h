#pragma once

#include "base/model/BVBaseViewModel.h"
#include "rx/Fwd.h"
#include "rx/Rx.h"

#include <memory>

class BVRequestService;
class BVToastService;

// The coupon popup's claim: one claim of the stored coupon at a time (taps while one runs are
// ignored); each answered claim gives one `getSuccess`. A failed claim gives nothing; one whose
// answer was lost holds the notice that its result is not confirmed.
class BVHomeCouponViewModel : public BVBaseViewModel {
public:
    struct HomeCouponInput {
        rx::Observable<rx::Unit> getTrigger;
    };
    struct HomeCouponOutput {
        rx::Observable<rx::Unit> getSuccess;
    };

    struct Services {
        std::shared_ptr<BVRequestService> requests;
        std::shared_ptr<BVToastService> toast;
        // The app's request and toast services.
        static Services live();
    };

    explicit BVHomeCouponViewModel(Services services = Services::live());
    ~BVHomeCouponViewModel() override;
    HomeCouponOutput transform(const HomeCouponInput& input);

private:
    std::shared_ptr<BVRequestService> m_requests;
    std::shared_ptr<BVToastService> m_toast;
};
