#pragma once

#include "account/records/BVDepositRecordOtherDetailViewModel.h"
#include "account/records/BVRecordDetailCard.h"
#include "base/screen/BVBaseViewController.h"

#include <QList>
#include <QString>

// One bonus or commission transfer ("详情"), opened by "bv://account/deposit/record/other/detail?a=<id>"
// or shown as a records row's preview: one card of the amount head, the order number with a copy
// button, the type, time, balance and state. A pull reloads it; a failure shows the error view.
class BVDepositRecordOtherDetailViewController : public BVBaseViewController<BVDepositRecordOtherDetailViewModel> {
    Q_OBJECT
    Q_PROPERTY(QString id MEMBER id)
public:
    explicit BVDepositRecordOtherDetailViewController(QObject* parent = nullptr);
    ~BVDepositRecordOtherDetailViewController() override;

    QString id;  // set before the screen loads

    // The six rows shown.
    const QList<BVDepositRecordOtherDetailItemModel>& list() const { return m_list; }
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
    QList<BVDepositRecordOtherDetailItemModel> m_list;
};
