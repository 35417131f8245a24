#pragma once

#include "account/funds/BVFundsDetailSectionModel.h"
#include "account/records/BVDepositRecordModel.h"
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
struct BVMarketSocketAmountModel;

// The three lists of the deposit records page; only the channel in force holds days: deposit
// orders ("4"), activity bonuses ("5") or commission transfers ("6").
struct BVDepositSections {
    QList<BVDepositRecordSectionModel> deposits;
    QList<BVFundsDetailSectionModel> bonuses;
    QList<BVFundsDetailSectionModel> commissions;
};

// The deposit records page's list: days of 100 records a page of the channel in force, narrowed
// by date range and (for deposit orders) status, with the total of the same query. Every load goes
// through one switch: a newer first page abandons older loads, and the page counter rises only
// when a page arrives. Deleting a cancelled order sends its id once; a refusal puts the row back,
// a lost answer reloads page 1. Live deposit results settle shown orders and add to the total.
class BVDepositRecordViewModel : public BVRefreshViewModel {
public:
    struct Services {
        std::shared_ptr<BVRequestService> requests;
        std::shared_ptr<BVToastService> toast;
        std::shared_ptr<BVClock> clock;
        rx::SchedulerPtr scheduler;  // the toast's delay after a deletion
        std::function<rx::Observable<BVMarketSocketAmountModel>()> depositEvents;
        static Services app();
    };
    struct FundsDetailInput {
        rx::Observable<rx::Unit> reloadTrigger;
        rx::Observable<rx::Unit> getData;
        // The order at (day, row) of the deposit days, taken when the user deleted it.
        rx::Observable<std::pair<int, int>> deleteItem;
        // A tap on a day of the channel's list.
        rx::Observable<int> itemSelected;
        rx::Observable<QString> queryChannel;
        rx::Observable<BVDetailTimeRange> queryTime;
        rx::Observable<QString> queryState;  // "" all, "1", "2", "0", "-1"
    };
    struct FundsDetailOutput {
        rx::Observable<BVDepositSections> dataSource;
        // The total as plain decimal text; empty totals are not sent.
        rx::Observable<QString> totalValue;
    };

    explicit BVDepositRecordViewModel(Services services = Services::app());
    ~BVDepositRecordViewModel() override;

    FundsDetailOutput transform(const FundsDetailInput& input);

    // The blocking overlay of deletions and of loads a filter change starts.
    ActivityIndicator deleteLoading;

    struct State;

private:
    Services m_services;
    std::shared_ptr<State> m_state;
};
