#include "account/records/BVDepositRecordDetailViewController.h"

#include "account/records/BVRecordDetailCells.h"
#include "account/records/BVRecordDetailScreenLoad.h"
#include "kit/Label.h"
#include "rx/Rx.h"
#include "sys/Localization.h"

BVDepositRecordDetailViewController::BVDepositRecordDetailViewController(QObject* parent)
    : BVRecordDetailScreen(parent, "入金详情") {}

BVDepositRecordDetailViewController::~BVDepositRecordDetailViewController() = default;

rx::Observable<QList<BVDepositRecordDetailItemModel>> BVDepositRecordDetailViewController::rows(
    BVDepositRecordDetailViewModel& viewModel, const rx::Observable<QString>& id, const rx::Observable<rx::Unit>& getData) {
    rx::PublishSubject<rx::Unit> noPayment;  // nothing on this screen continues a payment
    return viewModel.transform({id, getData, noPayment.asObservable()}).list;
}

// Each row carries the whole order; its place says what it shows.
BVRecordDetailRowCell* BVDepositRecordDetailViewController::makeCell(kit::CollectionView* list, int item) const {
    using Card = BVRecordDetailCard;
    if (item < 0 || item >= this->list().size()) return Card::plainCell(list, item, QString());
    const BVDepositRecordDetailItemModel& row = this->list().at(item);
    const BVDepositRecordModel& order = row.value;
    if (BVRecordDetailRowCell* cell = Card::orderCell(list, item, row.title, order)) return cell;
    switch (item) {
    case 4: return Card::plainCell(list, item, row.title, recordDetailTime(order.paytime));
    case 5: return Card::plainCell(list, item, row.title, BVDepositRecordDetailViewModel::paidAmountText(order));
    case 7: return Card::configuredCell<BVDepositRecordDetailStateCell>(list, "StateCell", item, order);
    default:
        // The view model's rows end with "Voucher" and "Coupon" when the order has them.
        if (row.title == QLatin1String("Voucher")) return Card::configuredCell<BVDepositRecordDetailVoucherCell>(list, "VoucherCell", item, order);
        return Card::configuredCell<BVDepositRecordDetailCouponCell>(list, "CouponCell", item, order);
    }
}

template class BVRecordDetailScreen<BVDepositRecordDetailViewModel, BVDepositRecordDetailItemModel>;

#include "moc_BVDepositRecordDetailViewController.cpp"
