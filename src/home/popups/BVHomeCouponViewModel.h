#pragma once

#include "base/model/BVBaseViewModel.h"
#include "rx/Fwd.h"

#include <memory>

class BVRequestService;

// The coupon popup's claim: one claim of the stored coupon at a time (taps while one runs are
// ignored); each answered claim gives one `getSuccess`. A failed claim gives nothing.
class BVHomeCouponViewModel : public BVBaseViewModel {
public:
    struct HomeCouponInput {
        rx::Observable<rx::Unit> getTrigger;
    };
    struct HomeCouponOutput {
        rx::Observable<rx::Unit> getSuccess;
    };

    explicit BVHomeCouponViewModel(std::shared_ptr<BVRequestService> requests);
    ~BVHomeCouponViewModel() override;
    HomeCouponOutput transform(const HomeCouponInput& input);

private:
    std::shared_ptr<BVRequestService> m_requests;
};
