#pragma once

#include "account/security/BVDeviceManagementModel.h"
#include "base/model/BVRefreshViewModel.h"
#include "rx/Observable.h"
#include "rx/Unit.h"

#include <QList>
#include <memory>

class BVRequestService;

// The account's recent logins: a load (with the loading cover) on start and on a retry, a pull
// to refresh without it; each answer replaces the list. A newer load drops an older one.
class BVDeviceManagementViewModel : public BVRefreshViewModel {
public:
    struct DeviceManagementInput {
        rx::Observable<rx::Unit> reloadTrigger;
        rx::Observable<rx::Unit> getData;
    };
    struct DeviceManagementOutput {
        rx::Observable<QList<BVDeviceManagementModel>> list;
    };
    struct Services {
        std::shared_ptr<BVRequestService> requests;
        // The app's request service.
        static Services live();
    };
    explicit BVDeviceManagementViewModel(Services services = Services::live());
    DeviceManagementOutput transform(const DeviceManagementInput& input);

private:
    std::shared_ptr<BVRequestService> m_requests;
};
