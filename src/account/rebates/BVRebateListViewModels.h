#pragma once

#include "account/rebates/BVRebatePagedViewModel.h"

// The rebates a friend's trades earned, page by page.
class BVEarningsViewModel : public BVRebatePagedViewModel {
public:
    BVEarningsViewModel();
    explicit BVEarningsViewModel(std::shared_ptr<BVRequestService> requests);
};

// The commission transfers, page by page.
class BVCommissionDetailViewModel : public BVRebatePagedViewModel {
public:
    BVCommissionDetailViewModel();
    explicit BVCommissionDetailViewModel(std::shared_ptr<BVRequestService> requests);
};
