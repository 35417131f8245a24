#pragma once

#include "account/transactions/BVTransactionRecordModel.h"
#include "base/ActivityIndicator.h"
#include "base/BVFooterState.h"
#include "base/BVRefreshViewModel.h"
#include "base/recordfilter/BVDetailTimeRange.h"

#include <QList>
#include <QString>
#include <memory>
#include <utility>

class BVClock;
class BVRequestService;

// The transaction records of the account: margin and profit-and-loss changes ("type" "2"), in
// pages of 20, narrowed by date range, order kind and payment kind, and instrument. Every load goes
// through one switch (a newer load drops the answer of an older one, so the list belongs to the
// filters in force); a retry sends the filters chosen; a filter's first page renews the total and
// the footer; the page counter rises only when a page arrives.
class BVTransactionRecordViewModel : public BVRefreshViewModel {
public:
    struct Services {
        std::shared_ptr<BVRequestService> requests;
        std::shared_ptr<BVClock> clock;
        static Services app();
    };
    struct FundsDetailInput {
        rx::Observable<rx::Unit> reloadTrigger;
        rx::Observable<rx::Unit> getData;
        rx::Observable<BVDetailTimeRange> queryTime;
        rx::Observable<std::pair<QString, QString>> queryOrder;  // (order kind, payment kind); "" or "0" all
        rx::Observable<QString> queryBreed;                      // an instrument code; "" all
    };
    struct FundsDetailOutput {
        rx::Observable<QList<BVTransactionRecordModel>> list;
    };

    explicit BVTransactionRecordViewModel(Services services = Services::app());
    ~BVTransactionRecordViewModel() override;

    FundsDetailOutput transform(const FundsDetailInput& input);

    // The blocking overlay of loads a filter change starts.
    ActivityIndicator queryLoading;

    struct State;

private:
    Services m_services;
    std::shared_ptr<State> m_state;
};
