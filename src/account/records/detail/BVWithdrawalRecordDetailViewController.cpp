/*
 * Turns the rows of one withdrawal order into the cells of its card. The base screen binds rows()
 * when it loads and asks makeCell for the cell of each place. Cells shared with other kinds of
 * order are tried first, and the switch adds those that differ for a withdrawal.
 */
#include "account/records/detail/BVWithdrawalRecordDetailViewController.h"

#include "account/records/detail/BVRecordDetailRowCell.h"
#include "account/records/detail/BVWithdrawalRecordDetailStateCell.h"
#include "account/records/detail/BVRecordDetailScreenLoad.h"
#include "kit/text/Label.h"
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
    // QList::at needs a valid index, so a place outside the rows is answered here with an empty
    // cell.
    if (item < 0 || item >= this->list().size()) return Card::plainCell(list, item, QString());
    const BVWithdrawalRecordDetailItemModel& row = this->list().at(item);
    const BVWithdrawalRecordModel& order = row.value;
    // A null answer means that the place is not a shared one. The switch then follows the order of
    // makeDetailRows: 4 is the completion time, 5 the amount received, 7 the state.
    if (BVRecordDetailRowCell* cell = Card::orderCell(list, item, row.title, order)) return cell;
    switch (item) {
    case 4: return Card::plainCell(list, item, row.title, recordDetailTime(order.auditTime));
    case 5: return Card::plainCell(list, item, row.title, BVWithdrawalRecordDetailViewModel::receivedText(order));
    case 7: return Card::configuredCell<BVWithdrawalRecordDetailStateCell>(list, "WithdrawalStateCell", item, order);
    default: return Card::plainCell(list, item, QString());
    }
}

template class BVRecordDetailScreen<BVWithdrawalRecordDetailViewModel, BVWithdrawalRecordDetailItemModel>;

#include "moc_BVWithdrawalRecordDetailViewController.cpp"
