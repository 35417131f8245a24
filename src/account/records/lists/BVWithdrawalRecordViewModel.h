#pragma once

#include "account/records/lists/BVRecordDaysViewModel.h"
#include "account/records/BVWithdrawalRecordModel.h"

#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <utility>

class BVClock;
class BVRequestService;
class BVToastService;
struct BVMarketSocketWithdrawModel;

// The withdrawal records page's list on the records engine: days of orders narrowed by date range
// and status, with the total withdrawn over the range; live withdrawal results settle shown orders.
class BVWithdrawalRecordViewModel : public BVRecordDaysViewModel {
public:
    struct Services {
        std::shared_ptr<BVRequestService> requests;
        std::shared_ptr<BVToastService> toast;
        std::shared_ptr<BVClock> clock;
        rx::SchedulerPtr mainScheduler;
        std::function<rx::Observable<BVMarketSocketWithdrawModel>()> withdrawEvents;
        static Services live();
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

    explicit BVWithdrawalRecordViewModel(Services services = Services::live());
    ~BVWithdrawalRecordViewModel() override;

    FundsDetailOutput transform(const FundsDetailInput& input);

    ActivityIndicator queryLoading;

private:
    struct Private;
    Private* d_func() const;

    Services m_services;
};
