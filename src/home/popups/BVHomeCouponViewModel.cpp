#include "home/popups/BVHomeCouponViewModel.h"

#include "foundation/records/BVHomeCouponModel.h"
#include "home/endpoints/BVHomeEndpoints.h"
#include "network/BVRequestService.h"
#include "rx/Rx.h"
#include "sys/JSON.h"

BVHomeCouponViewModel::BVHomeCouponViewModel(std::shared_ptr<BVRequestService> requests) : m_requests(std::move(requests)) {}

BVHomeCouponViewModel::~BVHomeCouponViewModel() = default;

BVHomeCouponViewModel::HomeCouponOutput BVHomeCouponViewModel::transform(const HomeCouponInput& input) {
    const auto requests = m_requests;
    HomeCouponOutput output;
    output.getSuccess = input.getTrigger
                            .flatMapFirst([this, requests](const rx::Unit&) {
                                const std::optional<BVHomeCouponModel> stored = BVHomeCouponModel::load();
                                const QString id = stored ? stored->id : QString();
                                return hudLoading.track(requests->requestJSON(BVEndpoint::pickUpActivities(id)).asObservable())
                                    .catchError([](const rx::Error&) { return rx::empty<sys::JSON>(); });
                            })
                            .mapToUnit()
                            .share();
    return output;
}
