#pragma once

#include "base/model/BVBaseViewModel.h"
#include "rx/Rx.h"
#include "trade/alerts/lists/BVAlertListRows.h"
#include "trade/alerts/BVAlertServices.h"
#include "trade/alerts/lists/BVAlertsListModel.h"

class ActivityIndicator;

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

// The rows both price-alert lists show, by alert id; a deletion asks the server to delete that alert.
BVListRows<BVAlertsListModel> alertRows(const rx::Observable<QList<BVAlertsListModel>>& loads, const rx::Observable<int>& deletes,
                                        const BVAlertServices& services, const ActivityIndicator& hud, rx::DisposeBag& bag);
