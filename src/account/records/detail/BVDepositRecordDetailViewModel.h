#pragma once

#include "account/checkout/BVCheckoutModels.h"
#include "account/records/BVDepositRecordModel.h"
#include "base/model/BVBaseViewModel.h"
#include "rx/Fwd.h"
#include "rx/Rx.h"

#include <QList>
#include <QString>
#include <functional>
#include <memory>

class BVRequestService;
struct BVMarketSocketAmountModel;

// One row of a deposit order's detail: its title (a looked-up caption, or "Voucher" / "Coupon"
// for the two optional rows) and the whole order.
struct BVDepositRecordDetailItemModel {
    QString title;
    BVDepositRecordModel value;
};

// The detail of one deposit order: loaded on start and retry (with the loading view), on a pull,
// and again when a live result names this order; the three share one latest-wins switch, so the
// newest answer shows. It can also ask for the order's online payment page (nothing on screen asks
// for it yet).
class BVDepositRecordDetailViewModel : public BVBaseViewModel {
public:
    struct Services {
        std::shared_ptr<BVRequestService> requests;
        std::function<rx::Observable<BVMarketSocketAmountModel>()> depositEvents;
        static Services live();
    };
    struct DetailInput {
        rx::Observable<QString> id;
        rx::Observable<rx::Unit> getData;
        rx::Observable<rx::Unit> thirdPayTrigger;
    };
    struct DetailOutput {
        rx::Observable<QList<BVDepositRecordDetailItemModel>> list;
        rx::Observable<BVThirdPayResultModel> orderSubmitWithThird;
    };

    explicit BVDepositRecordDetailViewModel(Services services = Services::live());
    ~BVDepositRecordDetailViewModel() override;

    DetailOutput transform(const DetailInput& input);

    // The rows of an order: amount, order id, type, order time, completion time, paid amount,
    // balance, state, then "Voucher" with a voucher picture and "Coupon" unless the coupon is "0".
    static QList<BVDepositRecordDetailItemModel> makeDetailRows(const BVDepositRecordModel& record);
    // What was paid in the payment currency: the symbol and price × rate with `precision` digits
    // (2 when it is not a whole number); "--" unless the order succeeded.
    static QString paidAmountText(const BVDepositRecordModel& record);
    // The order's amount in the payment currency as above, whatever its state (the card's head).
    static QString convertedAmountText(const BVDepositRecordModel& record);
    // Whether the payment page may open outside the app: https, or the app's own server.
    static bool mayOpenOutside(const QString& url, const QString& ownOrigin);

private:
    Services m_services;
    struct Private;
    Private* d_func() const;
};
