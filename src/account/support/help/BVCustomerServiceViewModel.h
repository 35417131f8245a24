#pragma once

#include "account/support/help/BVServiceModel.h"
#include "base/model/BVBaseViewModel.h"
#include "rx/Rx.h"

#include <QList>
#include <memory>

class BVRequestService;

// The customer-service channels in served order: loaded at once with the loading cover, again on
// each reload (with it) and each pull to refresh (without it, ending the pull); the latest load
// wins and a failed one keeps the list.
class BVCustomerServiceViewModel : public BVBaseViewModel {
public:
    struct CustomerServiceInput {};
    struct CustomerServiceOutput {
        rx::Observable<QList<BVServiceModel>> list;  // starts empty, replays the latest
    };

    struct Services {
        std::shared_ptr<BVRequestService> requests;
        // The app's request service.
        static Services live();
    };
    explicit BVCustomerServiceViewModel(Services services = Services::live());
    ~BVCustomerServiceViewModel() override;
    CustomerServiceOutput transform(const CustomerServiceInput& input);

private:
    std::shared_ptr<BVRequestService> m_requests;
};
