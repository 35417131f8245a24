#include "account/records/BVDepositRecordDetailViewController.h"

#include "account/records/BVRecordDetailCells.h"
#include "base/BVHasDisposeBag.h"
#include "foundation/formatting/NumberText.h"
#include "kit/Label.h"
#include "rx/Rx.h"
#include "sys/Localization.h"

#include <QPointer>

BVDepositRecordDetailViewController::BVDepositRecordDetailViewController(QObject* parent)
    : BVBaseViewController<BVDepositRecordDetailViewModel>(parent) {}

BVDepositRecordDetailViewController::~BVDepositRecordDetailViewController() = default;

void BVDepositRecordDetailViewController::viewDidLoad() {
    BVBaseViewController<BVDepositRecordDetailViewModel>::viewDidLoad();
    m_card.build(this, sys::localized(QStringLiteral("入金详情")),
                 [this](kit::CollectionView* list, int item) { return makeCell(list, item); });

    rx::PublishSubject<rx::Unit> getData;
    rx::PublishSubject<rx::Unit> noPayment;  // nothing on this screen continues a payment
    BVDepositRecordDetailViewModel& vm = viewModel();
    const auto output = vm.transform({rx::just(id), getData.asObservable(), noPayment.asObservable()});
    QPointer<BVDepositRecordDetailViewController> weak(this);
    output.list.subscribe([weak](const QList<BVDepositRecordDetailItemModel>& rows) {
        if (!weak) return;
        weak->m_list = rows;
        weak->m_card.reload(int(rows.size()));
    }).disposed(objectDisposeBag(this));
    m_card.bind(this, vm);
    getData.onNext(rx::Unit());
}

// Each row carries the whole order; its place says what it shows.
BVRecordDetailRowCell* BVDepositRecordDetailViewController::makeCell(kit::CollectionView* list, int item) const {
    using Card = BVRecordDetailCard;
    if (item < 0 || item >= m_list.size()) return Card::dequeueCell<BVDepositRecordDetailCell>(list, "Cell", item);
    const BVDepositRecordDetailItemModel& row = m_list.at(item);
    const BVDepositRecordModel& order = row.value;
    const bool paid = order.status == QLatin1String("1");
    const auto plain = [&](const QString& value) {
        auto* cell = Card::dequeueCell<BVDepositRecordDetailCell>(list, "Cell", item);
        cell->setTexts(row.title, value);
        return cell;
    };
    switch (item) {
    case 0: {
        auto* cell = Card::dequeueCell<BVDepositRecordAmountCell>(list, "AmountCell", item);
        cell->configure(order);
        return cell;
    }
    case 1: {
        auto* cell = Card::dequeueCell<BVDepositRecordDetailCopyCell>(list, "CopyCell", item);
        cell->valueLabel()->setText(order.ordersn);
        cell->setNeedsLayout();
        return cell;
    }
    case 2: {
        auto* cell = Card::dequeueCell<BVDepositRecordDetailTypeCell>(list, "TypeCell", item);
        cell->configure(order);
        return cell;
    }
    case 3: return plain(recordDetailTime(order.createtime));
    case 4: return plain(recordDetailTime(order.paytime));
    case 5: return plain(BVDepositRecordDetailViewModel::paidAmountText(order));
    case 6: return plain(paid ? QStringLiteral("$") + formattedDecimal(order.afterAmount, 2) : QStringLiteral("--"));
    case 7:
        if (order.status == QLatin1String("2")) {
            auto* cell = Card::dequeueCell<BVDepositRecordDetailFailStateCell>(list, "FailStateCell", item);
            cell->configure(order);
            return cell;
        } else {
            auto* cell = Card::dequeueCell<BVDepositRecordDetailStateCell>(list, "StateCell", item);
            cell->configure(order);
            return cell;
        }
    default:
        // The view model's rows end with "Voucher" and "Coupon" when the order has them.
        if (row.title == QLatin1String("Voucher")) {
            auto* cell = Card::dequeueCell<BVDepositRecordDetailVoucherCell>(list, "VoucherCell", item);
            cell->configure(order);
            return cell;
        } else {
            auto* cell = Card::dequeueCell<BVDepositRecordDetailCouponCell>(list, "CouponCell", item);
            cell->configure(order);
            return cell;
        }
    }
}

void BVDepositRecordDetailViewController::viewDidLayoutSubviews() {
    BVBaseViewController<BVDepositRecordDetailViewModel>::viewDidLayoutSubviews();
    m_card.layout(this);
}

#include "moc_BVDepositRecordDetailViewController.cpp"
