#pragma once

#include "account/funds/BVFundsDetailModel.h"
#include "base/ActivityIndicator.h"
#include "base/BVFooterState.h"
#include "base/BVRefreshViewModel.h"
#include "base/recordfilter/BVDetailTimeRange.h"

#include <QList>
#include <QString>
#include <memory>

class BVClock;
class BVRequestService;

// The funds changes of the account in use, in pages of 20, narrowed by a date range and a kind.
// Every load (first load, retry, a new filter value, pull-to-refresh, load more) goes through one
// switch: a newer load drops the answer of an older one, so the list always belongs to the filters
// in force. The date range counts back from each request's moment; the page counter rises only
// when a page arrives.
class BVFundsDetailViewModel : public BVRefreshViewModel {
public:
    struct Services {
        std::shared_ptr<BVRequestService> requests;
        std::shared_ptr<BVClock> clock;
        static Services app();
    };
    struct FundsDetailInput {
        rx::Observable<rx::Unit> reloadTrigger;
        rx::Observable<rx::Unit> getData;
        rx::Observable<rx::Unit> refreshGetData;
        rx::Observable<BVDetailTimeRange> queryTime;
        rx::Observable<QString> queryState;  // the kind: "" all, "1" to "7"
    };
    struct FundsDetailOutput {
        rx::Observable<QList<BVFundsDetailModel>> list;
    };

    explicit BVFundsDetailViewModel(Services services = Services::app());
    ~BVFundsDetailViewModel() override;

    FundsDetailOutput transform(const FundsDetailInput& input);

    // The blocking overlay of loads a filter change starts.
    ActivityIndicator queryLoading;

    // The footer after a first page of `count` records out of `total`, and after a further page.
    static BVFooterState recordsFooterState(qsizetype count, qsizetype total);
    static BVFooterState moreRecordsFooterState(qsizetype count);
    // `total` of a page: a decimal integer with an optional sign, else 0.
    static qsizetype pageTotal(const QString& text);

    struct State;

private:
    Services m_services;
    std::shared_ptr<State> m_state;
};
