#pragma once

#include "account/funds/BVFundsDetailModel.h"
#include "base/model/BVBaseViewModel.h"
#include "rx/Fwd.h"
#include "rx/Rx.h"

#include <QList>
#include <QString>
#include <memory>

class BVRequestService;

// One row of another funds record's detail (a bonus or a commission transfer): its looked-up
// caption and the whole record.
struct BVDepositRecordOtherDetailItemModel {
    QString title;
    BVFundsDetailModel value;
};

// The detail of one funds record other than a deposit order: loaded on start and retry (with the
// loading view) and on a pull, both through one latest-wins switch.
class BVDepositRecordOtherDetailViewModel : public BVBaseViewModel {
public:
    struct DetailInput {
        rx::Observable<QString> id;
        rx::Observable<rx::Unit> getData;
    };
    struct DetailOutput {
        rx::Observable<QList<BVDepositRecordOtherDetailItemModel>> list;
    };

    struct Services {
        std::shared_ptr<BVRequestService> requests;
        // The app's request service.
        static Services live();
    };
    explicit BVDepositRecordOtherDetailViewModel(Services services = Services::live());
    ~BVDepositRecordOtherDetailViewModel() override;

    DetailOutput transform(const DetailInput& input);

    // The six rows: amount, order id, type, order time, balance, state.
    static QList<BVDepositRecordOtherDetailItemModel> makeDetailRows(const BVFundsDetailModel& record);
    // "5" is a bonus, named by the record; otherwise a commission transfer.
    static QString typeText(const BVFundsDetailModel& record);

private:
    std::shared_ptr<BVRequestService> m_requests;
    struct Private;
    Private* d_func() const;
};
