#include "account/settings/BVAccountSetViewModel.h"

#include "base/model/ActivityIndicator.h"
#include "network/BVRequestService.h"
#include "rx/Rx.h"
#include "socket/BVSignOut.h"

BVAccountSetViewModel::BVAccountSetViewModel() : BVAccountSetViewModel(BVRequestService::app()) {}

BVAccountSetViewModel::BVAccountSetViewModel(std::shared_ptr<BVRequestService> requests) : m_requests(std::move(requests)) {}

BVAccountSetViewModel::AccountSetOutput BVAccountSetViewModel::transform(const AccountSetInput& input) {
    auto requests = m_requests;
    auto loading = m_signOutLoading;
    return {input.logoutTrigger.flatMapLatest(
        [requests, loading](const rx::Unit&) { return BVSignOut::endServerSession(requests, loading); })};
}
