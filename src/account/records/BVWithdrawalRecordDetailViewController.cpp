#include "account/records/BVWithdrawalRecordDetailViewController.h"

#include "account/records/BVRecordDetailCells.h"
#include "foundation/formatting/NumberText.h"
#include "kit/Label.h"
#include "rx/Rx.h"
#include "sys/Localization.h"

BVWithdrawalRecordDetailViewController::BVWithdrawalRecordDetailViewController(QObject* parent)
    : BVBaseViewController<BVWithdrawalRecordDetailViewModel>(parent) {}

BVWithdrawalRecordDetailViewController::~BVWithdrawalRecordDetailViewController() = default;

void BVWithdrawalRecordDetailViewController::viewDidLoad() {
    BVBaseViewController<BVWithdrawalRecordDetailViewModel>::viewDidLoad();
    m_card.build(this, sys::localized(QStringLiteral("出金详情")),
                 [this](kit::CollectionView* list, int item) { return makeCell(list, item); });

    rx::PublishSubject<rx::Unit> getData;
    BVWithdrawalRecordDetailViewModel& vm = viewModel();
    const auto output = vm.transform({rx::just(id), getData.asObservable()});
    // The cells read the rows kept here; the card shows as many.
    m_card.bind(this, vm, output.list.map([this](const QList<BVWithdrawalRecordDetailItemModel>& rows) {
        m_list = rows;
        return int(rows.size());
    }));
    getData.onNext(rx::Unit());
}

// Each row carries the whole order; its place says what it shows.
BVRecordDetailRowCell* BVWithdrawalRecordDetailViewController::makeCell(kit::CollectionView* list, int item) const {
    using Card = BVRecordDetailCard;
    if (item < 0 || item >= m_list.size()) return Card::plainCell(list, item, QString());
    const BVWithdrawalRecordDetailItemModel& row = m_list.at(item);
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

void BVWithdrawalRecordDetailViewController::viewDidLayoutSubviews() {
    BVBaseViewController<BVWithdrawalRecordDetailViewModel>::viewDidLayoutSubviews();
    m_card.layout(this);
}

#include "moc_BVWithdrawalRecordDetailViewController.cpp"
