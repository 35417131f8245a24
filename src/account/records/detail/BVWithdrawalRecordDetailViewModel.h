#pragma once

#include "account/records/BVWithdrawalRecordModel.h"
#include "base/model/BVBaseViewModel.h"
#include "rx/Fwd.h"
#include "rx/Rx.h"

#include <QList>
#include <QString>
#include <functional>
#include <memory>

class BVRequestService;
struct BVMarketSocketWithdrawModel;

// One row of a withdrawal order's detail: its looked-up caption and the whole order.
struct BVWithdrawalRecordDetailItemModel {
    QString title;
    BVWithdrawalRecordModel value;
};

// The detail of one withdrawal order: loaded on start and retry (with the loading view), on a pull,
// and again when a live withdrawal event names this order; the three share one latest-wins switch.
class BVWithdrawalRecordDetailViewModel : public BVBaseViewModel {
public:
    struct Services {
        std::shared_ptr<BVRequestService> requests;
        std::function<rx::Observable<BVMarketSocketWithdrawModel>()> withdrawEvents;
        static Services live();
    };
    struct DetailInput {
        rx::Observable<QString> id;
        rx::Observable<rx::Unit> getData;
    };
    struct DetailOutput {
        rx::Observable<QList<BVWithdrawalRecordDetailItemModel>> list;
    };

    explicit BVWithdrawalRecordDetailViewModel(Services services = Services::live());
    ~BVWithdrawalRecordDetailViewModel() override;

    DetailOutput transform(const DetailInput& input);

    // The eight rows: amount, order id, type, order time, completion time, amount received,
    // balance, state.
    static QList<BVWithdrawalRecordDetailItemModel> makeDetailRows(const BVWithdrawalRecordModel& record);
    // What reached the account in the payout currency, `precision` digits (2 unless a whole
    // number); "--" unless paid out.
    static QString receivedText(const BVWithdrawalRecordModel& record);
    // The amount paid out in the payout currency as above, whatever its state (the card's head).
    static QString payoutText(const BVWithdrawalRecordModel& record);

private:
    Services m_services;
    struct Private;
    Private* d_func() const;
};
