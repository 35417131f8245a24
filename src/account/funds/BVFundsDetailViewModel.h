#pragma once

#include "account/funds/BVFundsDetailModel.h"
#include "account/funds/BVRecordPagesViewModel.h"
#include "base/recordfilter/BVDetailTimeRange.h"

#include <QList>
#include <QString>
#include <memory>

// The funds changes of the account in use, in pages of 20 on the count-paged records engine,
// narrowed by a date range and a kind. The date range counts back from each request's moment.
class BVFundsDetailViewModel : public BVRecordPagesViewModel {
public:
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

    explicit BVFundsDetailViewModel(Services services = Services::live());
    ~BVFundsDetailViewModel() override;

    FundsDetailOutput transform(const FundsDetailInput& input);

private:
    struct Private;
};
