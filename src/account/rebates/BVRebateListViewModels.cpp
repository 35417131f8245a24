#include "account/rebates/BVRebateListViewModels.h"

#include "network/BVAPI.h"
#include "network/BVRequestService.h"

BVEarningsViewModel::BVEarningsViewModel() : BVEarningsViewModel(BVRequestService::app()) {}
BVEarningsViewModel::BVEarningsViewModel(std::shared_ptr<BVRequestService> requests)
    : BVRebatePagedViewModel(std::move(requests), [](int page) { return BVAPI::inviteEarnings(page); }) {}

BVCommissionDetailViewModel::BVCommissionDetailViewModel() : BVCommissionDetailViewModel(BVRequestService::app()) {}
BVCommissionDetailViewModel::BVCommissionDetailViewModel(std::shared_ptr<BVRequestService> requests)
    : BVRebatePagedViewModel(std::move(requests), [](int page) { return BVAPI::withdrawCommissionHistory(page); }) {}
