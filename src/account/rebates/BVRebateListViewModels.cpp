#include "account/rebates/BVRebateListViewModels.h"

#include "account/endpoints/BVAccountEndpoints.h"
#include "network/BVRequestService.h"

BVEarningsViewModel::BVEarningsViewModel() : BVEarningsViewModel(BVRequestService::app()) {}
BVEarningsViewModel::BVEarningsViewModel(std::shared_ptr<BVRequestService> requests)
    : BVRebatePagedViewModel(std::move(requests), [](int page) { return BVEndpoint::inviteEarnings(page); }) {}

BVCommissionDetailViewModel::BVCommissionDetailViewModel() : BVCommissionDetailViewModel(BVRequestService::app()) {}
BVCommissionDetailViewModel::BVCommissionDetailViewModel(std::shared_ptr<BVRequestService> requests)
    : BVRebatePagedViewModel(std::move(requests), [](int page) { return BVEndpoint::withdrawCommissionHistory(page); }) {}
