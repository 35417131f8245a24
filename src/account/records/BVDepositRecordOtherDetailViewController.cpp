#include "account/records/BVDepositRecordOtherDetailViewController.h"

#include "account/records/BVRecordDetailCells.h"
#include "foundation/formatting/DateText.h"
#include "foundation/formatting/NumberText.h"
#include "kit/Label.h"
#include "rx/Rx.h"
#include "sys/Localization.h"

BVDepositRecordOtherDetailViewController::BVDepositRecordOtherDetailViewController(QObject* parent)
    : BVBaseViewController<BVDepositRecordOtherDetailViewModel>(parent) {}

BVDepositRecordOtherDetailViewController::~BVDepositRecordOtherDetailViewController() = default;

void BVDepositRecordOtherDetailViewController::viewDidLoad() {
    BVBaseViewController<BVDepositRecordOtherDetailViewModel>::viewDidLoad();
    m_card.build(this, sys::localized(QStringLiteral("详情")),
                 [this](kit::CollectionView* list, int item) { return makeCell(list, item); });

    rx::PublishSubject<rx::Unit> getData;
    BVDepositRecordOtherDetailViewModel& vm = viewModel();
    const auto output = vm.transform({rx::just(id), getData.asObservable()});
    // The cells read the rows kept here; the card shows as many.
    m_card.bind(this, vm, output.list.map([this](const QList<BVDepositRecordOtherDetailItemModel>& rows) {
        m_list = rows;
        return int(rows.size());
    }));
    getData.onNext(rx::Unit());
}

// Each row carries the whole record; its place says what it shows.
BVRecordDetailRowCell* BVDepositRecordOtherDetailViewController::makeCell(kit::CollectionView* list, int item) const {
    using Card = BVRecordDetailCard;
    if (item < 0 || item >= m_list.size()) return Card::plainCell(list, item, QString());
    const BVDepositRecordOtherDetailItemModel& row = m_list.at(item);
    const BVFundsDetailModel& record = row.value;
    switch (item) {
    case 0: return Card::configuredCell<BVDepositRecordOtherAmountCell>(list, "OtherAmountCell", item, record);
    case 1: return Card::orderNumberCell(list, item, record.ordersn);
    case 2: return Card::configuredCell<BVDepositRecordDetailTypeCell>(list, "TypeCell", item, record);
    case 3: return Card::plainCell(list, item, row.title, record.createtime.isEmpty() ? QStringLiteral("--") : timestampDateTimeText(record.createtime));
    case 4: return Card::plainCell(list, item, row.title, QStringLiteral("$") + formattedDecimal(record.afterAmount, 2));
    case 5: {
        // A bonus or transfer listed here has always been credited.
        auto* cell = Card::dequeueCell<BVDepositRecordDetailStateCell>(list, "StateCell", item);
        cell->showSuccess();
        return cell;
    }
    default: return Card::plainCell(list, item, QString());
    }
}

void BVDepositRecordOtherDetailViewController::viewDidLayoutSubviews() {
    BVBaseViewController<BVDepositRecordOtherDetailViewModel>::viewDidLayoutSubviews();
    m_card.layout(this);
}

#include "moc_BVDepositRecordOtherDetailViewController.cpp"
