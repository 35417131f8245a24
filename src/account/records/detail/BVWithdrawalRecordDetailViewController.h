#pragma once

#include "account/records/detail/BVWithdrawalRecordDetailViewModel.h"
#include "account/records/detail/BVRecordDetailScreen.h"
#include "rx/Rx.h"

// One withdrawal order ("出金详情"), opened by "bv://account/withdraw/record/detail?a=<id>" or shown
// as a records row's preview: one card of the amount head, the order number with a copy button,
// the method, times, amount received, balance and state (with the reason of a failure). A pull, or
// a live result for the order, reloads it; a failure shows the error view with its retry.
// Its rows: eight.
class BVWithdrawalRecordDetailViewController : public BVRecordDetailScreen<BVWithdrawalRecordDetailViewModel, BVWithdrawalRecordDetailItemModel> {
    Q_OBJECT
    Q_PROPERTY(QString id MEMBER id)
public:
    explicit BVWithdrawalRecordDetailViewController(QObject* parent = nullptr);
    ~BVWithdrawalRecordDetailViewController() override;

protected:
    rx::Observable<QList<BVWithdrawalRecordDetailItemModel>> rows(BVWithdrawalRecordDetailViewModel& viewModel, const rx::Observable<QString>& id,
                                   const rx::Observable<rx::Unit>& getData) override;
    BVRecordDetailRowCell* makeCell(kit::CollectionView* list, int item) const override;
};
