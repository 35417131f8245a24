#pragma once

#include "account/records/BVWithdrawalRecordModel.h"
#include "base/ActivityIndicator.h"
#include "base/BVFooterState.h"
#include "base/BVRefreshViewModel.h"
#include "base/recordfilter/BVDetailTimeRange.h"
#include "rx/Fwd.h"

#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <utility>

class BVClock;
class BVRequestService;
class BVToastService;
struct BVMarketSocketWithdrawModel;

// The withdrawal records page's list: days of 100 orders a page, narrowed by date range and
// status, with the total withdrawn over the range. As the deposit records: one latest-wins switch
// for every load, a delete sent once per order (a refusal restores the row, a lost answer reloads
// page 1), and live withdrawal results settling shown orders.
class BVWithdrawalRecordViewModel : public BVRefreshViewModel {
public:
    struct Services {
        std::shared_ptr<BVRequestService> requests;
        std::shared_ptr<BVToastService> toast;
        std::shared_ptr<BVClock> clock;
        rx::SchedulerPtr scheduler;
        std::function<rx::Observable<BVMarketSocketWithdrawModel>()> withdrawEvents;
        static Services app();
    };
    struct FundsDetailInput {
        rx::Observable<rx::Unit> reloadTrigger;
        rx::Observable<rx::Unit> getData;
        rx::Observable<BVDetailTimeRange> queryTime;
        rx::Observable<QString> queryState;  // "" all, "1", "2", "0"
        rx::Observable<int> itemSelected;
        rx::Observable<std::pair<int, int>> deleteItem;
    };
    struct FundsDetailOutput {
        rx::Observable<QList<BVWithdrawalRecordSectionModel>> list;
        rx::Observable<QString> totalValue;
    };

    explicit BVWithdrawalRecordViewModel(Services services = Services::app());
    ~BVWithdrawalRecordViewModel() override;

    FundsDetailOutput transform(const FundsDetailInput& input);

    ActivityIndicator queryLoading;
    ActivityIndicator deleteLoading;

    struct State;

private:
    Services m_services;
    std::shared_ptr<State> m_state;
};
