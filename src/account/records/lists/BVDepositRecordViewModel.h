#pragma once

#include "account/funds/BVFundsDetailSectionModel.h"
#include "account/records/BVDepositRecordModel.h"
#include "account/records/lists/BVRecordDaysViewModel.h"

#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <utility>

class BVClock;
class BVRequestService;
class BVToastService;
struct BVMarketSocketAmountModel;

// The three sections of the deposit records page, always in this order: deposit orders (channel
// "4"), activity bonuses ("5") and commission transfers ("6"); a section may hold no days.
struct BVDepositSections {
    QList<BVDepositRecordSectionModel> deposits;
    QList<BVFundsDetailSectionModel> bonuses;
    QList<BVFundsDetailSectionModel> commissions;
};

// The deposit records page's list on the records engine. Each channel keeps the days it last
// loaded; a channel's load replaces its own and empties the other two, a first load and a status
// load replace the deposit orders only, and the shown sections are rebuilt from the three (their
// leading days opened). A range or a pull shows the days of the channel in force alone; further
// pages follow the shown days of their channel. Every first page comes with the total of the same
// query. Only deposit orders are deleted (cancelled ones) and settled by live deposit results.
class BVDepositRecordViewModel : public BVRecordDaysViewModel {
public:
    struct Services {
        std::shared_ptr<BVRequestService> requests;
        std::shared_ptr<BVToastService> toast;
        std::shared_ptr<BVClock> clock;
        rx::SchedulerPtr mainScheduler;  // the toast's delay after a deletion
        std::function<rx::Observable<BVMarketSocketAmountModel>()> depositEvents;
        static Services live();
    };
    struct FundsDetailInput {
        rx::Observable<rx::Unit> reloadTrigger;
        rx::Observable<rx::Unit> getData;
        // The order at (day, row) of the deposit days, taken when the user deleted it.
        rx::Observable<std::pair<int, int>> deleteItem;
        // A tap on a day: (section, item).
        rx::Observable<std::pair<int, int>> itemSelected;
        rx::Observable<QString> queryChannel;
        rx::Observable<BVDetailTimeRange> queryTime;
        rx::Observable<QString> queryState;  // "" all, "1", "2", "0", "-1"
    };
    struct FundsDetailOutput {
        rx::Observable<BVDepositSections> dataSource;
        // The total as plain decimal text; empty totals are not sent.
        rx::Observable<QString> totalValue;
    };

    explicit BVDepositRecordViewModel(Services services = Services::live());
    ~BVDepositRecordViewModel() override;

    FundsDetailOutput transform(const FundsDetailInput& input);

    // `deleteLoading` is also the blocking overlay of the loads a filter change starts.

private:
    struct Private;
    Private* d_func() const;

    Services m_services;
};
