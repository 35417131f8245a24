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

// The rows both alert lists show: each of `loads` replaces them; a deletion (`deletes`, row
// indexes) takes the alert at that index as the rows stood at the tap and deletes it by its id; on
// success it is removed from the rows as they stand then (by id, so a reload in between cannot
// remove another row). Deletes run one after another, each with its own result: `deleted` gives
// the id once the rows have lost it. Both run in `bag` from now on; the rows start empty.
struct BVAlertListRows {
    rx::Observable<QList<BVAlertsListModel>> rows;
    rx::Observable<QString> deleted;
};
BVAlertListRows alertRows(const rx::Observable<QList<BVAlertsListModel>>& loads, const rx::Observable<int>& deletes,
                      const BVAlertServices& services, const ActivityIndicator& hud, rx::DisposeBag& bag);
