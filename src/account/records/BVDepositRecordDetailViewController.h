#pragma once

#include "account/records/BVDepositRecordDetailViewModel.h"
#include "account/records/BVRecordDetailCard.h"
#include "base/screen/BVBaseViewController.h"

#include <QList>
#include <QString>

// One deposit order ("入金详情"), opened by "bv://account/deposit/record/detail?a=<id>" or shown as
// a records row's preview: one card of the amount head, the order number with a copy button, the
// type, times, paid amount, balance and state (with the reason of a failure), then the voucher
// and the coupon when the order has them. A pull reloads it, a live result for the order reloads
// it, a failure shows the error view with its retry.
class BVDepositRecordDetailViewController : public BVBaseViewController<BVDepositRecordDetailViewModel> {
    Q_OBJECT
    Q_PROPERTY(QString id MEMBER id)
public:
    explicit BVDepositRecordDetailViewController(QObject* parent = nullptr);
    ~BVDepositRecordDetailViewController() override;

    QString id;  // set before the screen loads

    // The rows shown: 8, 9 with a voucher or a coupon, 10 with both.
    const QList<BVDepositRecordDetailItemModel>& list() const { return m_list; }
    kit::CollectionView* collectionView() const { return m_card.collectionView(); }
    // The row on screen at `item` when it is a `Cell`.
    template <class Cell>
    Cell* cell(int item) const {
        return m_card.cell<Cell>(item);
    }

protected:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

private:
    BVRecordDetailRowCell* makeCell(kit::CollectionView* list, int item) const;
    BVRecordDetailCard m_card;
    QList<BVDepositRecordDetailItemModel> m_list;
};
