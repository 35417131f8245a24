#pragma once

#include "base/model/BVBaseViewModel.h"
#include "trade/alerts/BVAlertServices.h"
#include "trade/alerts/BVAlertsListModel.h"

// The price alerts of one instrument, and their deletion by the row's alert.
class BVAlertsListViewModel : public BVBaseViewModel {
public:
    struct AlertsListInput {
        rx::Observable<QString> getData;  // instrument ids; "" asks for all alerts
        rx::Observable<int> delete_;      // row indexes, confirmed
    };
    struct AlertsListOutput {
        rx::Driver<QList<BVAlertsListModel>> list;
        rx::Driver<rx::Unit> deleteSuccess;
    };

    BVAlertsListViewModel();
    explicit BVAlertsListViewModel(BVAlertServices services);
    ~BVAlertsListViewModel() override;

    AlertsListOutput transform(const AlertsListInput& input);

private:
    BVAlertServices m_services;
};

// The deletion both alert lists share: the alert at `index` of `list` as it stood at the tap is
// deleted by its id; on success it is removed from the list as it stands then (by id, so a reload
// in between cannot remove another row). Deletes run one after another, each with its own result.
rx::Observable<QList<BVAlertsListModel>> deleteAlertRows(const rx::Observable<int>& indexes,
                                                         const rx::BehaviorRelay<QList<BVAlertsListModel>>& list,
                                                         const BVAlertServices& services, const ActivityIndicator& hud);
