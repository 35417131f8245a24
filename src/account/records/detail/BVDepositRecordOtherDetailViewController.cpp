#include "account/records/detail/BVDepositRecordOtherDetailViewController.h"

#include "account/records/detail/BVDepositRecordDetailStateCell.h"
#include "account/records/detail/BVDepositRecordDetailTypeCell.h"
#include "account/records/detail/BVDepositRecordOtherAmountCell.h"
#include "account/records/detail/BVRecordDetailRowCell.h"
#include "account/records/detail/BVRecordDetailScreenLoad.h"
#include "foundation/formatting/DateText.h"
#include "foundation/formatting/NumberText.h"
#include "kit/text/Label.h"
#include "rx/Rx.h"
#include "sys/Localization.h"

BVDepositRecordOtherDetailViewController::BVDepositRecordOtherDetailViewController(QObject* parent)
    : BVRecordDetailScreen(parent, "详情") {}

BVDepositRecordOtherDetailViewController::~BVDepositRecordOtherDetailViewController() = default;

rx::Observable<QList<BVDepositRecordOtherDetailItemModel>> BVDepositRecordOtherDetailViewController::rows(
    BVDepositRecordOtherDetailViewModel& viewModel, const rx::Observable<QString>& id, const rx::Observable<rx::Unit>& getData) {
    return viewModel.transform({id, getData}).list;
}

// Each row carries the whole record; its place says what it shows.
BVRecordDetailRowCell* BVDepositRecordOtherDetailViewController::makeCell(kit::CollectionView* list, int item) const {
    using Card = BVRecordDetailCard;
    if (item < 0 || item >= this->list().size()) return Card::plainCell(list, item, QString());
    const BVDepositRecordOtherDetailItemModel& row = this->list().at(item);
    const BVFundsDetailModel& record = row.value;
    switch (item) {
    case 0: return Card::configuredCell<BVDepositRecordOtherAmountCell>(list, "OtherAmountCell", item, record);
    case 1: return Card::orderNumberCell(list, item, record.ordersn);
    case 2: return Card::configuredCell<BVDepositRecordDetailTypeCell>(list, "TypeCell", item, record);
    case 3: return Card::plainCell(list, item, row.title, record.createtime.isEmpty() ? QStringLiteral("--") : timestampDateTimeText(record.createtime));
    case 4: return Card::plainCell(list, item, row.title, Card::balanceText(record.afterAmount));
    case 5: {
        // A bonus or transfer listed here has always been credited.
        auto* cell = Card::dequeueCell<BVDepositRecordDetailStateCell>(list, "StateCell", item);
        cell->showSuccess();
        return cell;
    }
    default: return Card::plainCell(list, item, QString());
    }
}

template class BVRecordDetailScreen<BVDepositRecordOtherDetailViewModel, BVDepositRecordOtherDetailItemModel>;

#include "moc_BVDepositRecordOtherDetailViewController.cpp"
