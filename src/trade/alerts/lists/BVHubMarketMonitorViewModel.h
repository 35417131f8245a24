#pragma once

#include "base/model/BVBaseViewModel.h"
#include "rx/Rx.h"
#include "trade/alerts/BVAlertServices.h"
#include "trade/alerts/lists/BVHubMarketMonitorModel.h"

// The user's market watches, reloaded when a watch was saved, and closing one by its instrument.
class BVHubMarketMonitorViewModel : public BVBaseViewModel {
public:
    struct MonitorInput {
        rx::Observable<rx::Unit> getData;
        rx::Observable<int> delete_;
        // "updateWatchList" posts; without them, those on the services' notification centre.
        std::optional<rx::Observable<rx::Unit>> changes;
    };
    struct MonitorOutput {
        rx::Driver<QList<BVHubMarketMonitorModel>> list;
    };

    BVHubMarketMonitorViewModel();
    explicit BVHubMarketMonitorViewModel(BVAlertServices services);
    ~BVHubMarketMonitorViewModel() override;

    MonitorOutput transform(const MonitorInput& input);

private:
    BVAlertServices m_services;
};
