#include "account/records/BVWithdrawalRecordDetailViewController.h"

#include "account/records/BVRecordDetailCells.h"
#include "account/records/BVRecordDetailScreenLoad.h"
#include "foundation/formatting/NumberText.h"
#include "kit/Label.h"
#include "rx/Rx.h"
#include "sys/Localization.h"

BVWithdrawalRecordDetailViewController::BVWithdrawalRecordDetailViewController(QObject* parent)
    : BVRecordDetailScreen(parent, "出金详情") {}

BVWithdrawalRecordDetailViewController::~BVWithdrawalRecordDetailViewController() = default;

rx::Observable<QList<BVWithdrawalRecordDetailItemModel>> BVWithdrawalRecordDetailViewController::rows(
    BVWithdrawalRecordDetailViewModel& viewModel, const rx::Observable<QString>& id, const rx::Observable<rx::Unit>& getData) {
    return viewModel.transform({id, getData}).list;
}

// Each row carries the whole order; its place says what it shows.
BVRecordDetailRowCell* BVWithdrawalRecordDetailViewController::makeCell(kit::CollectionView* list, int item) const {
    using Card = BVRecordDetailCard;
    if (item < 0 || item >= this->list().size()) return Card::plainCell(list, item, QString());
    const BVWithdrawalRecordDetailItemModel& row = this->list().at(item);
    const BVWithdrawalRecordModel& order = row.value;
    const bool paid = order.status == QLatin1String("1");
    switch (item) {
    case 0: return Card::configuredCell<BVDepositRecordAmountCell>(list, "AmountCell", item, order);
    case 1: return Card::orderNumberCell(list, item, order.ordersn);
    case 2: return Card::configuredCell<BVDepositRecordDetailTypeCell>(list, "TypeCell", item, order);
    case 3: return Card::plainCell(list, item, row.title, recordDetailTime(order.createtime));
    case 4: return Card::plainCell(list, item, row.title, recordDetailTime(order.auditTime));
    case 5: return Card::plainCell(list, item, row.title, BVWithdrawalRecordDetailViewModel::receivedText(order));
    case 6: return Card::plainCell(list, item, row.title, paid ? QStringLiteral("$") + formattedDecimal(order.afterAmount, 2) : QStringLiteral("--"));
    case 7:
        if (order.status == QLatin1String("2")) return Card::configuredCell<BVDepositRecordDetailFailStateCell>(list, "FailStateCell", item, order);
        return Card::configuredCell<BVWithdrawalRecordDetailStateCell>(list, "WithdrawalStateCell", item, order);
    default: return Card::plainCell(list, item, QString());
    }
}

template class BVRecordDetailScreen<BVWithdrawalRecordDetailViewModel, BVWithdrawalRecordDetailItemModel>;

#include "moc_BVWithdrawalRecordDetailViewController.cpp"
