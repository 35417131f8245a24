#pragma once

#include "account/records/detail/BVDepositRecordDetailViewModel.h"
#include "account/records/detail/BVRecordDetailScreen.h"
#include "rx/PublishSubject.h"

namespace kit { class Button; }

// One deposit order ("入金详情"), opened by "bv://account/deposit/record/detail?a=<id>" or shown as
// a records row's preview: one card of the amount head, the order number with a copy button, the
// type, times, paid amount, balance and state (with the reason of a failure), then the voucher
// and the coupon when the order has them. A pull reloads it, a live result for the order reloads
// it, a failure shows the error view with its retry.
// Its rows: 8, 9 with a voucher or a coupon, 10 with both. An order awaiting payment with no
// transfer voucher yet offers "去支付" under the card: a bank or crypto transfer opens its checkout
// again (the payee and the voucher upload), any other method its payment page.
class BVDepositRecordDetailViewController : public BVRecordDetailScreen<BVDepositRecordDetailViewModel, BVDepositRecordDetailItemModel> {
    Q_OBJECT
    Q_PROPERTY(QString id MEMBER id)
public:
    explicit BVDepositRecordDetailViewController(QObject* parent = nullptr);
    ~BVDepositRecordDetailViewController() override;

    kit::Button* payButton() const { return m_pay; }
    // Whether an order may still be paid from its record: awaiting payment, no voucher sent.
    static bool offersPayment(const BVDepositRecordModel& order);

protected:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;
    rx::Observable<QList<BVDepositRecordDetailItemModel>> rows(BVDepositRecordDetailViewModel& viewModel, const rx::Observable<QString>& id,
                                   const rx::Observable<rx::Unit>& getData) override;
    BVRecordDetailRowCell* makeCell(kit::CollectionView* list, int item) const override;

private:
    void pay();
    kit::Button* m_pay = nullptr;
    rx::PublishSubject<rx::Unit> m_thirdPay;
};
