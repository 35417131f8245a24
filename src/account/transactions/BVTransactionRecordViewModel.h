#pragma once

#include "account/funds/BVRecordPagesViewModel.h"
#include "account/transactions/BVTransactionRecordModel.h"
#include "base/recordfilter/BVDetailTimeRange.h"

#include <QList>
#include <QString>
#include <memory>
#include <utility>

// The transaction records of the account: margin and profit-and-loss changes ("type" "2"), in
// pages of 20 on the count-paged records engine, narrowed by date range, order kind and payment
// kind, and instrument. A retry sends the filters chosen; a filter's first page renews the total
// and the footer, a pull keeps the total; a failed filter load shows no error.
class BVTransactionRecordViewModel : public BVRecordPagesViewModel {
public:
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

    explicit BVTransactionRecordViewModel(Services services = Services::live());
    ~BVTransactionRecordViewModel() override;

    FundsDetailOutput transform(const FundsDetailInput& input);

private:
    struct Private;
};
