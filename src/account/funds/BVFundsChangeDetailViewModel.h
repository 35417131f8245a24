#pragma once

#include "account/funds/BVFundsDetailModel.h"
#include "base/model/BVBaseViewModel.h"
#include "rx/Rx.h"

#include <QString>
#include <memory>

class BVRequestService;

// One funds change by its id: loaded at the first load and on a retry (with the inline loading),
// and on a pull-to-refresh (which it ends). Each path keeps its newest request; a failure goes
// to the error tracker and keeps the record shown.
class BVFundsChangeDetailViewModel : public BVBaseViewModel {
public:
    struct DetailInput {
        rx::Observable<QString> id;  // the latest id serves every request
        rx::Observable<rx::Unit> getData;
    };
    struct DetailOutput {
        rx::Observable<BVFundsDetailModel> model;  // on the main scheduler
    };

    BVFundsChangeDetailViewModel();
    explicit BVFundsChangeDetailViewModel(std::shared_ptr<BVRequestService> requests);
    ~BVFundsChangeDetailViewModel() override;

    DetailOutput transform(const DetailInput& input);

private:
    std::shared_ptr<BVRequestService> m_requests;
};
