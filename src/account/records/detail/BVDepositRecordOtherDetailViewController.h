#pragma once

#include "account/records/detail/BVDepositRecordOtherDetailViewModel.h"
#include "account/records/detail/BVRecordDetailScreen.h"
#include "rx/Rx.h"

// One bonus or commission transfer ("详情"), opened by "bv://account/deposit/record/other/detail?a=<id>"
// or shown as a records row's preview: one card of the amount head, the order number with a copy
// button, the type, time, balance and state. A pull reloads it; a failure shows the error view.
// Its rows: six.
class BVDepositRecordOtherDetailViewController : public BVRecordDetailScreen<BVDepositRecordOtherDetailViewModel, BVDepositRecordOtherDetailItemModel> {
    Q_OBJECT
    Q_PROPERTY(QString id MEMBER id)
public:
    explicit BVDepositRecordOtherDetailViewController(QObject* parent = nullptr);
    ~BVDepositRecordOtherDetailViewController() override;

protected:
    rx::Observable<QList<BVDepositRecordOtherDetailItemModel>> rows(BVDepositRecordOtherDetailViewModel& viewModel, const rx::Observable<QString>& id,
                                   const rx::Observable<rx::Unit>& getData) override;
    BVRecordDetailRowCell* makeCell(kit::CollectionView* list, int item) const override;
};
