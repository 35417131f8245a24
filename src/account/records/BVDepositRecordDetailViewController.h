#pragma once

#include "account/records/BVDepositRecordDetailViewModel.h"
#include "account/records/BVRecordDetailScreen.h"

// One deposit order ("入金详情"), opened by "bv://account/deposit/record/detail?a=<id>" or shown as
// a records row's preview: one card of the amount head, the order number with a copy button, the
// type, times, paid amount, balance and state (with the reason of a failure), then the voucher
// and the coupon when the order has them. A pull reloads it, a live result for the order reloads
// it, a failure shows the error view with its retry.
// Its rows: 8, 9 with a voucher or a coupon, 10 with both.
class BVDepositRecordDetailViewController : public BVRecordDetailScreen<BVDepositRecordDetailViewModel, BVDepositRecordDetailItemModel> {
    Q_OBJECT
    Q_PROPERTY(QString id MEMBER id)
public:
    explicit BVDepositRecordDetailViewController(QObject* parent = nullptr);
    ~BVDepositRecordDetailViewController() override;

protected:
    rx::Observable<QList<BVDepositRecordDetailItemModel>> rows(BVDepositRecordDetailViewModel& viewModel, const rx::Observable<QString>& id,
                                   const rx::Observable<rx::Unit>& getData) override;
    BVRecordDetailRowCell* makeCell(kit::CollectionView* list, int item) const override;
};
