/*
 * Turns taps on the claim button into pick-up requests and reports each answered one as a unit.
 * transform() joins the trigger to the network call, whose running state goes through hudLoading.
 * A failure ends inside the inner stream, so the outer one stays open for the next tap.
 */
#include "home/popups/BVHomeCouponViewModel.h"

#include "base/alert/BVToastService.h"
#include "base/model/ActivityIndicator.h"
#include "foundation/models/home/BVHomeCouponModel.h"
#include "home/endpoints/BVHomeEndpoints.h"
#include "network/BVRequestService.h"
#include "rx/Rx.h"
#include "shared/order/BVLostAnswer.h"

BVHomeCouponViewModel::Services BVHomeCouponViewModel::Services::live() { return {BVRequestService::app(), BVToastService::app()}; }

BVHomeCouponViewModel::BVHomeCouponViewModel(Services services)
    : m_requests(std::move(services.requests)), m_toast(std::move(services.toast)) {}

BVHomeCouponViewModel::~BVHomeCouponViewModel() = default;

BVHomeCouponViewModel::HomeCouponOutput BVHomeCouponViewModel::transform(const HomeCouponInput& input) {
    // Local copies let the closures below share ownership of the services. hudLoading is still
    // reached through this, so the view model has to outlive the subscription.
    const auto requests = m_requests;
    const auto toast = m_toast;
    // The popup shows nothing that a claim changes on the server, so a lost answer has nothing to
    // load again: its notice alone, for its reading time (the vouchers load afresh when opened).
    const auto nothingToReload = [] { return rx::just(rx::Unit{}); };
    HomeCouponOutput output;
    output.getSuccess = input.getTrigger
                            .flatMapFirst([this, requests, toast, nothingToReload](const rx::Unit&) {
                                // Read at the tap, not when transform() runs; with no stored
                                // coupon the request goes out with an empty id.
                                const std::optional<BVHomeCouponModel> stored = BVHomeCouponModel::load();
                                const QString id = stored ? stored->id : QString();
                                return hudLoading.track(requests->requestJSON(BVEndpoint::pickUpActivities(id)).asObservable())
                                    .catchError([toast, nothingToReload](const rx::Error& e) {
                                        // An error passed on would end getSuccess for good; the
                                        // empty stream ends only this claim.
                                        BVLostAnswer::reloadIfLost(e, toast, nothingToReload);
                                        return rx::empty<sys::JSON>();
                                    });
                            })
                            .mapToUnit()
                            .share();
    return output;
}
