#pragma once

#include "account/records/BVRecordDetailCard.h"
#include "account/records/BVWithdrawalRecordDetailViewModel.h"
#include "base/screen/BVBaseViewController.h"

#include <QList>
#include <QString>

// One withdrawal order ("出金详情"), opened by "bv://account/withdraw/record/detail?a=<id>" or shown
// as a records row's preview: one card of the amount head, the order number with a copy button,
// the method, times, amount received, balance and state (with the reason of a failure). A pull, or
// a live result for the order, reloads it; a failure shows the error view with its retry.
class BVWithdrawalRecordDetailViewController : public BVBaseViewController<BVWithdrawalRecordDetailViewModel> {
    Q_OBJECT
    Q_PROPERTY(QString id MEMBER id)
public:
    explicit BVWithdrawalRecordDetailViewController(QObject* parent = nullptr);
    ~BVWithdrawalRecordDetailViewController() override;

    QString id;  // set before the screen loads

    // The eight rows shown.
    const QList<BVWithdrawalRecordDetailItemModel>& list() const { return m_list; }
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
    QList<BVWithdrawalRecordDetailItemModel> m_list;
};
